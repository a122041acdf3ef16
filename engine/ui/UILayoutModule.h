#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UITree.h"

namespace engine {

class Canvas;

// Knows the engine's canvases and keeps the layout up to date: at the start of each frame
// (so Update reads widgets where they are on this screen) and again after the cameras
// moved (world-space panels facing the camera). Created by the first canvas.
//
// Canvases are placed on every pass, but the objects below one are re-anchored only when
// something they depend on may have changed since the last pass over it: the screen or the
// canvas's own rectangle, the hierarchy, an object switched on or off, or a rectangle edited.
// Re-anchoring what did not change would find every object where it already is.
//
// When something draws (the window), the second pass also leaves the frame's widgets as
// plain draw items, so drawing reads the settled UI without walking or changing it.
class UILayoutModule final : public EngineModule {
 public:
  // After the cameras module, so its pass after the cameras sees where they ended.
  explicit UILayoutModule(Engine& engine);

  // Enabled canvases on active objects, in the order they were switched on.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void Add(Canvas& c);
  void Remove(Canvas& c);

  // Brings every UI object up to date with the current screen size now.
  void Refresh();

  // Counts edits of UI rectangles (anchors, pivot, size, a canvas switched on or off): the
  // layout re-anchors after any of them.
  void NoteEdit() { ++edits_; }
  std::uint64_t edits() const { return edits_; }

  // Off by default: a headless run never builds draw items.
  void SetKeepDrawItems(bool on);
  // The widgets as laid out after this frame's cameras, in drawing order.
  const std::vector<UIDrawItem>& drawItems() const { return drawItems_; }

  void OnInput() override { Refresh(); }
  void OnCameras() override;

  // A list for the root canvases of one walk, kept between frames so walking allocates
  // nothing; a visitor may start another walk, which gets a list of its own.
  class RootsBorrow {
   public:
    explicit RootsBorrow(UILayoutModule& m);
    ~RootsBorrow() { --module_.walks_; }
    RootsBorrow(const RootsBorrow&) = delete;
    RootsBorrow& operator=(const RootsBorrow&) = delete;
    std::vector<UITree::RootCanvas>& list() { return list_; }

   private:
    UILayoutModule& module_;
    std::vector<UITree::RootCanvas>& list_;
  };

 private:
  std::vector<std::unique_ptr<std::vector<UITree::RootCanvas>>> rootLists_;
  std::size_t walks_ = 0;  // walks in progress
  std::vector<Canvas*> canvases_;
  std::uint64_t edits_ = 0;
  bool keepDrawItems_ = false;
  std::vector<UIDrawItem> drawItems_;
};

}  // namespace engine
