#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct SDL_Window;
struct _SDL_GameController;

namespace patrol {

// What the desktop loop hears from the window each frame.
struct WindowInput {
  bool quit = false;
  bool focusLost = false;
  bool focusGained = false;
  bool resized = false;
  bool toggleFullscreen = false;
  bool toggleInspector = false;
  bool screenshot = false;
  glm::vec2 keys{0.0f};      // WASD / arrows
  glm::vec2 pad{0.0f};       // left stick, dead zone applied
  bool pointerDown = false;  // mouse button or finger pressed this frame
  bool pointerUp = false;
  bool pointerHeld = false;
  bool secondaryHeld = false;  // right mouse button
  bool spaceHeld = false;
  glm::vec2 pointer{0.0f};  // drawable pixels, origin top-left
  bool back = false;        // Esc or the pad's Start: the settings, and the pause with them
  bool submit = false;      // the pad's A, Enter or Space: press the focused button
  int navigate = 0;         // the pad's d-pad: steps of the focus (up and left -1, down and right +1)
  int keyNavigate = 0;      // up/down keys pressed (W/S, arrows): steps of the focus while paused
  bool padButton = false;   // any pad button went down: a pad is in use
  bool events = false;      // anything at all happened (a paused game redraws only then)
};

// What a video driver SDL starts with means for the window.
enum class VideoDriverKind {
  Screen,                // a real display: the player sees the window
  RequestedOffscreen,    // shows nothing, as SDL_VIDEODRIVER asked (screenshots, tests)
  UnrequestedOffscreen,  // shows nothing, and nobody asked: SDL found no display and fell back
};

// `driver` is the name SDL reports; `requested` is SDL_VIDEODRIVER (a comma list, may be empty).
VideoDriverKind ClassifyVideoDriver(std::string_view driver, std::string_view requested);

// Where a window of `size` goes in a display's usable area (the screen less its panels and
// docks) when its frame takes `frame` (left, top, right, bottom) around it: where it fits, the
// same size centred; where not, scaled down keeping its shape until window and frame fit.
struct WindowPlace {
  glm::ivec2 position{0};  // of the inside, as SDL places windows
  glm::ivec2 size{0};
};
WindowPlace FitWindow(glm::ivec2 size, glm::ivec4 usable, glm::ivec4 frame);

// The SDL window with an OpenGL 3.3 core context, high-DPI aware, vsync on, the game's icon.
// On a real display its first size fits the display's usable area, title bar included.
class Window {
 public:
  Window(int width, int height, bool fullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // What the video driver SDL starts with here means for the window, or nothing when the
  // video system does not start at all.
  static std::optional<VideoDriverKind> Probe();

  WindowInput Poll();
  // Sleeps until an event arrives or `ms` pass (a paused, idle game draws rarely).
  void WaitForEvents(int ms);
  void Sleep(double seconds);
  void Swap();
  void ToggleFullscreen();
  glm::ivec2 DrawableSize() const;
  void Rumble(float seconds, float strength);
  double Seconds() const;  // real time since start

 private:
  void FitFirstWindow();

  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  _SDL_GameController* pad_ = nullptr;
  bool fullscreen_ = false;
  glm::ivec2 requested_{0};  // the size asked for on the command line
  bool held_ = false;
  bool secondaryHeld_ = false;
  glm::vec2 pointer_{0.0f};
};

}  // namespace patrol
