/*
 * Turns SDL's window, GL context and gamepad into the few calls a game loop needs. The constructor
 * starts SDL, creates the window hidden, gives it a context and a place, and then shows it; the
 * destructor takes these down in reverse. Poll drains the event queue into a fresh WindowInput,
 * while the pointer, the held buttons and the open pad stay in members between calls. FitWindow
 * and ClassifyVideoDriver make no SDL calls, so their rules can be run without a display.
 */
#include "app/desktop/Window.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace patrol {

// The icon's PNG, embedded by the build (app/desktop/data/patrol.png).
extern const unsigned char kPatrolIconPng[];
// The array above is declared without a bound, so sizeof cannot give its length here and the byte
// count needs its own symbol.
extern const unsigned kPatrolIconPngSize;

namespace {

void SetIcon(SDL_Window* window) {
  int w = 0, h = 0, channels = 0;
  // The final 4 forces RGBA whatever the PNG holds, which the pitch of w * 4 and the pixel format
  // below rely on.
  unsigned char* rgba =
      stbi_load_from_memory(kPatrolIconPng, static_cast<int>(kPatrolIconPngSize), &w, &h, &channels, 4);
  if (!rgba) return;  // a window without its icon still plays
  // The surface borrows these pixels instead of copying them, so rgba is freed only after the
  // surface is gone.
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(rgba);
}

// Shrinks the first window to the display's usable area and centres it there.
void FitToDisplay(SDL_Window* window) {
  // SDL answers with a negative index when it cannot tell the display; the first one stands in
  // then.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  // Before the window manager has framed the window the frame is unknown: leave room for a
  // title bar rather than push it off the screen.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top == 0)
    top = std::max(top, 40);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // SDL reports the borders as top, left, bottom, right, but FitWindow takes left, top, right,
  // bottom.
  const WindowPlace place =
      FitWindow({w, h}, {usable.x, usable.y, usable.w, usable.h}, {left, top, right, bottom});
  SDL_SetWindowSize(window, place.size.x, place.size.y);
  SDL_SetWindowPosition(window, place.position.x, place.position.y);
}

// The raw axis runs from -32768 to 32767, so a full push to the negative side comes out just past
// -1 and needs the clamp.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  return std::clamp(v, -1.0f, 1.0f);
}
}  // namespace

// In usable, z and w are a width and a height; in frame they are the right and bottom borders.
// Example: 1280x720 in a usable area of 1000x700 at the origin with a 40 pixel title bar leaves
// room for 1000x660. The scale is min(0.781, 0.917), the size becomes 1000x562, and the position
// is (0, 40 + 98 / 2) = (0, 89).
WindowPlace FitWindow(glm::ivec2 size, glm::ivec4 usable, glm::ivec4 frame) {
  const glm::ivec2 room(usable.z - frame.x - frame.z, usable.w - frame.y - frame.w);
  WindowPlace place;
  place.size = size;
  if (size.x > room.x || size.y > room.y) {
    // The inner max calls keep the scale positive when the frame alone is larger than the usable
    // area, and prevent a division by zero.
    const double scale = std::min(static_cast<double>(std::max(room.x, 1)) / std::max(size.x, 1),
                                  static_cast<double>(std::max(room.y, 1)) / std::max(size.y, 1));
    place.size = {std::max(1, static_cast<int>(size.x * scale)),
                  std::max(1, static_cast<int>(size.y * scale))};
  }
  place.position = {usable.x + frame.x + (room.x - place.size.x) / 2,
                    usable.y + frame.y + (room.y - place.size.y) / 2};
  return place;
}

// Compares names without regard to case. With driver "offscreen", a request of "x11, Offscreen"
// gives RequestedOffscreen, since a match anywhere in the list counts; an empty request gives
// UnrequestedOffscreen.
VideoDriverKind ClassifyVideoDriver(std::string_view driver, std::string_view requested) {
  const auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  // SDL's drivers that draw into memory only; "evdev" is the dummy driver with device input.
  constexpr std::string_view kShowNothing[] = {"offscreen", "dummy", "evdev"};
  // An empty driver name matches none of these, so it is classed as Screen.
  if (std::none_of(std::begin(kShowNothing), std::end(kShowNothing),
                   [&](std::string_view d) { return same(d, driver); }))
    return VideoDriverKind::Screen;
  while (!requested.empty()) {
    const auto comma = requested.find(',');
    std::string_view name = requested.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (same(name, driver)) return VideoDriverKind::RequestedOffscreen;
    // Without the npos test, comma + 1 would wrap to 0 after the last name and the loop would go
    // over the same text forever.
    requested = comma == std::string_view::npos ? std::string_view() : requested.substr(comma + 1);
  }
  return VideoDriverKind::UnrequestedOffscreen;
}

std::optional<VideoDriverKind> Window::Probe() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::nullopt;
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also reads SDL_VIDEODRIVER
  // Classified before the video system is shut down, because the driver name is only available
  // while it runs.
  const VideoDriverKind kind = ClassifyVideoDriver(driver ? driver : "", requested ? requested : "");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return kind;
}

Window::Window(int width, int height, bool fullscreen) : fullscreen_(fullscreen), requested_(width, height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  // Shown once it has its icon and its place. A fullscreen window starts as big as the
  // display, so it covers the screen even where no window manager makes it fullscreen (a
  // bare X server).
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = width, h = height;
  SDL_Rect display;
  if (fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
    x = display.x;
    y = display.y;
    w = display.w;
    h = display.h;
  }
  window_ = SDL_CreateWindow("Patrol", x, y, w, h, flags);
  if (!window_) {
    // Some drivers refuse multisampling; the game still looks fine without it.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow("Patrol", x, y, w, h, flags);
  }
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    // A destructor does not run for an object whose constructor throws, so the window is destroyed
    // here by hand.
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
  }
  SetIcon(window_);
  if (fullscreen)
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  else
    FitFirstWindow();
  SDL_ShowWindow(window_);
  // Applies to the current context, which SDL_GL_CreateContext has just set. The result is not
  // checked: where vsync is refused, the game runs without it.
  SDL_GL_SetSwapInterval(1);
  // Opens the first joystick that SDL knows as a game controller; later ones are left alone while
  // pad_ is set.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
}

// The context goes before its window. SDL_Quit ends all of SDL's subsystems, audio included, so
// whatever else uses SDL must be gone by then.
Window::~Window() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

// The counter's zero point depends on the platform, so work with the difference between two
// readings.
double Window::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::WaitForEvents(int ms) {
  // With a null event SDL leaves the arrived event in the queue, so the next Poll still sees it.
  SDL_WaitEventTimeout(nullptr, ms);
}

void Window::Sleep(double seconds) {
  // Cut to whole milliseconds: 0.0168 s sleeps for 16 ms. The test keeps a negative time from
  // being converted to an unsigned one.
  if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

void Window::FitFirstWindow() {
  // Only a real display has a size to respect; drawing into memory has none.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (ClassifyVideoDriver(driver ? driver : "", requested ? requested : "") != VideoDriverKind::Screen)
    return;
  // FitToDisplay starts from the window's current size, which after a fullscreen start is the
  // display's, so the requested size is restored first.
  SDL_SetWindowSize(window_, requested_.x, requested_.y);
  FitToDisplay(window_);
}

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back from a fullscreen start, the window takes the size it was asked for, fitted.
  if (!fullscreen_) FitFirstWindow();
}

void Window::Rumble(float seconds, float strength) {
  if (!pad_) return;
  // Both motors get the same level: strength 0.5 becomes 32767 of 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  SDL_GameControllerRumble(pad_, level, level, static_cast<Uint32>(seconds * 1000.0f));
}

// One-frame flags begin false on each call, so call this once per frame and use its result. A
// press and release within one call set both pointerDown and pointerUp, with pointerHeld false.
WindowInput Window::Poll() {
  WindowInput in;
  // Window points -> drawable pixels, so input matches what is drawn on high-DPI screens.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const glm::ivec2 px = DrawableSize();
  // A 1280x720 window drawn at 2560x1440 gives a scale of 2, so a click at (100, 50) lands on
  // pixel (200, 100).
  const glm::vec2 scale(static_cast<float>(px.x) / static_cast<float>(std::max(ww, 1)),
                        static_cast<float>(px.y) / static_cast<float>(std::max(wh, 1)));
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    in.events = true;
    switch (e.type) {
      case SDL_QUIT:
        in.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.focusLost = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.focusGained = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.resized = true;
        break;
      case SDL_KEYDOWN:
        // Held keys repeat; without this, holding F11 would keep switching fullscreen on and off.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
          in.toggleFullscreen = true;
        if (e.key.keysym.sym == SDLK_F1) in.toggleInspector = true;
        if (e.key.keysym.sym == SDLK_F12) in.screenshot = true;
        if (e.key.keysym.sym == SDLK_ESCAPE) in.back = true;
        if ((e.key.keysym.sym == SDLK_RETURN && !(e.key.keysym.mod & KMOD_ALT)) ||
            e.key.keysym.sym == SDLK_KP_ENTER || e.key.keysym.sym == SDLK_SPACE)
          in.submit = true;
        if (e.key.keysym.sym == SDLK_UP || e.key.keysym.sym == SDLK_w) --in.keyNavigate;
        if (e.key.keysym.sym == SDLK_DOWN || e.key.keysym.sym == SDLK_s) ++in.keyNavigate;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (!pad_ || SDL_GameControllerFromInstanceID(e.cbutton.which) != pad_) break;
        in.padButton = true;
        switch (e.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_A:
            in.submit = true;
            break;
          case SDL_CONTROLLER_BUTTON_START:
            in.back = true;
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_UP:
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            --in.navigate;
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            ++in.navigate;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_RIGHT) secondaryHeld_ = true;
        if (e.button.button == SDL_BUTTON_LEFT) {
          held_ = true;
          in.pointerDown = true;
          // The press sets the position too, so a click without a motion event before it still
          // lands in the right place.
          pointer_ = glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * scale;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_RIGHT) secondaryHeld_ = false;
        if (e.button.button == SDL_BUTTON_LEFT) {
          held_ = false;
          in.pointerUp = true;
        }
        break;
      case SDL_MOUSEMOTION:
        pointer_ = glm::vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * scale;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger coordinates run from 0 to 1 across the window, so they are multiplied by the
        // pixel size and not by scale.
        pointer_ = glm::vec2(e.tfinger.x * static_cast<float>(px.x), e.tfinger.y * static_cast<float>(px.y));
        if (e.type == SDL_FINGERDOWN) {
          held_ = true;
          in.pointerDown = true;
        } else if (e.type == SDL_FINGERUP) {
          held_ = false;
          in.pointerUp = true;
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, as SDL_GameControllerOpen expects; in the removed event
        // below it is an instance id. SDL also announces pads present at the start, and the test
        // keeps one already open from being replaced.
        if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && SDL_GameControllerFromInstanceID(e.cdevice.which) == pad_) {
          SDL_GameControllerClose(pad_);
          pad_ = nullptr;
        }
        break;
      default:
        break;
    }
  }
  // Read after the loop, since polling is what updates this state. Scancodes name key positions,
  // so walking keeps its place on other layouts, while the key events above go by symbol.
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  // Opposite keys cancel to 0. Two keys at once give a diagonal longer than 1, which
  // DesktopSession passes through Joystick::Clamp.
  in.keys.x = static_cast<float>((k[SDL_SCANCODE_D] || k[SDL_SCANCODE_RIGHT]) -
                                 (k[SDL_SCANCODE_A] || k[SDL_SCANCODE_LEFT]));
  in.keys.y = static_cast<float>((k[SDL_SCANCODE_W] || k[SDL_SCANCODE_UP]) -
                                 (k[SDL_SCANCODE_S] || k[SDL_SCANCODE_DOWN]));
  if (pad_) {
    // SDL's stick y grows downwards; it is negated so that up is positive, as in keys.y.
    glm::vec2 stick(Axis(pad_, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad_, SDL_CONTROLLER_AXIS_LEFTY));
    const float len = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    constexpr float kDeadZone = 0.18f;
    // Rescales the rest of the travel so that movement starts from 0 at the edge of the dead zone
    // instead of jumping to 0.18: a length of 0.59 becomes 0.41 / 0.82 = 0.5. The test also keeps
    // a centred stick from dividing by zero.
    in.pad = len < kDeadZone ? glm::vec2(0.0f) : stick * ((len - kDeadZone) / (1.0f - kDeadZone) / len);
  }
  in.spaceHeld = k[SDL_SCANCODE_SPACE] != 0;
  in.pointerHeld = held_;
  in.secondaryHeld = secondaryHeld_;
  in.pointer = pointer_;
  return in;
}

}  // namespace patrol
