/*
 * Shared base for the camera tests: each test gets its own engine, places objects in its scene and
 * advances it by whole frames. Make puts a named object at a position, MainCamera builds on it,
 * and Step lets the per-frame passes run, so a change to the scene is judged after the next Step.
 * Seen records visibility callbacks in order, which lets a test compare both their number and
 * their sequence.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Cameras.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/Renderers.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VisibilityListener.h"
#include "engine/core/Engine.h"

namespace camera_test {

using Strings = std::vector<std::string>;

// Writes down what the camera told it, in order.
class Seen : public engine::Component, public engine::VisibilityListener {
 public:
  Strings heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

// Each axis is compared on its own, so the points may lie up to about 1.7 times tol apart.
inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
 protected:
  engine::Engine engine;

  engine::GameObject& Make(const std::string& name, const glm::vec3& position = {}) {
    engine::GameObject& go = engine.scene().CreateGameObject(name);
    go.transform().SetPosition(position);
    return go;
  }
  // A main camera at `position` looking along +z unless turned.
  engine::Camera& MainCamera(const glm::vec3& position = {}) {
    engine::Camera& cam = Make("Main Camera", position).AddComponent<engine::Camera>();
    cam.isMain = true;
    return cam;
  }
  void Step(int frames = 1) { engine.RunFrames(frames, 1.0f / 60.0f); }
};

}  // namespace camera_test
