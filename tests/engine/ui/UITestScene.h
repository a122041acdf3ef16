/*
 * Gives UI tests an engine with a screen of 1080 by 1920 and builds canvases and rectangles in it.
 * The fixture's helpers lead to MakeUIRect, which is a free function so that a test with its own
 * engine can use it too. What they return belongs to the scene, so a reference is good only while
 * its object lives.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

// A rectangle under `parent`, placed as content would describe it.
inline engine::UIRect& MakeUIRect(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                  glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                  glm::vec2 position, glm::vec2 size) {
  auto& go = scene.CreateGameObject(name, &parent);
  auto& r = go.AddComponent<engine::UIRect>();
  r.SetAnchors(anchorMin, anchorMax);
  r.SetPivot(pivot);
  r.SetSizeDelta(size);
  // The position is the offset from the anchors to the pivot, so both are set before it.
  r.SetAnchoredPosition(position);
  return r;
}

// A screen and helpers to build UI in code, as content would describe it.
class UITestScene : public ::testing::Test {
 protected:
  engine::Engine engine;

  void SetUp() override { engine.Module<engine::Screen>().SetSize(1080, 1920); }

  engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto& go = engine.scene().CreateGameObject(name);
    auto& c = go.AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }

  engine::GameObject& MakeRect(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    return MakeUIRect(engine.scene(), name, parent, anchorMin, anchorMax, pivot, position, size).gameObject();
  }
  // Centre-anchored, centre pivot.
  engine::GameObject& MakeBox(const std::string& name, engine::Transform& parent, glm::vec2 position,
                              glm::vec2 size) {
    // Offsets count from the parent's centre: {0, -300} on a full-screen canvas is the pixel (540,
    // 660).
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
};
