/*
 * Checks that the world poses a transform keeps are the same as poses computed afresh from local
 * values. A small tree is built and read throughout so that its poses are filled in, one change is
 * applied, and each object still alive is compared with a separate calculation that walks up its
 * parents. A second test checks that the version number of a world pose changes for what lies
 * below a moved object and for nothing beside it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"

namespace {

// The world pose walked up the parent chain from the local values, as if nothing were kept.
struct Fresh {
  glm::mat4 matrix;
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};
// Recurses to the root and composes downwards. The local matrix applies scale, then rotation, then
// translation. Rotation is the product along the chain and scale is a plain product per axis, so
// neither is extracted from the matrix.
Fresh FromScratch(const engine::Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                          glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
  if (!t.parent()) return {local, t.localPosition(), t.localRotation(), t.localScale()};
  const Fresh up = FromScratch(*t.parent());
  // The position goes through the parent's matrix, so it takes in the parent's scale as well as
  // its rotation.
  return {up.matrix * local, glm::vec3(up.matrix * glm::vec4(t.localPosition(), 1.0f)),
          up.rotation * t.localRotation(), up.scale * t.localScale()};
}

// A small tree, read everywhere after each step so that every cached pose is filled
// before the next change:
//   A ─ B ─ C ─ D        F
//   └── E
struct Tree {
  // Parents are made before their children, because each call needs the parent's object. The mixed
  // rotations and the uneven scale on C make a wrong order of multiplication show up in the
  // results.
  Tree() {
    a = &Make("A", nullptr, {10, 0, 0}, {0, 30, 0}, glm::vec3(2.0f));
    b = &Make("B", a, {0, 1, 2}, {10, 0, 0}, {1, 1, 1});
    c = &Make("C", b, {3, 0, -1}, {0, -45, 5}, {1, 2, 1});
    d = &Make("D", c, {0, 0, 1}, {0, 0, 0}, {1, 1, 1});
    e = &Make("E", a, {-2, 0, 0}, {0, 90, 0}, {1, 1, 1});
    f = &Make("F", nullptr, {0, 5, 5}, {0, 180, 0}, {1, 1, 1});
  }

  engine::GameObject& Make(const std::string& name, engine::GameObject* parent, glm::vec3 position,
                           glm::vec3 euler, glm::vec3 scale) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(scale);
    // Handles are kept because some changes destroy objects, and a handle then reads null where a
    // plain pointer would dangle.
    all.emplace_back(&go);
    return go;
  }
  void ReadAll() {
    for (auto& h : all)
      if (engine::GameObject* go = h.Get()) {
        (void)go->transform().localToWorldMatrix();
        (void)go->transform().worldToLocalMatrix();
      }
  }
  static engine::Transform& T(engine::GameObject* go) { return go->transform(); }

  engine::Engine engine;
  std::vector<engine::Handle<engine::GameObject>> all;
  // Plain pointers, valid only while their objects live. A change that destroys one must not touch
  // it or its children afterwards.
  engine::GameObject *a, *b, *c, *d, *e, *f;
};

struct Change {
  const char* name;
  std::function<void(Tree&)> apply;
};

// Each entry is applied to a new tree whose poses have all been read. A new way of changing a
// transform belongs here as one more entry, and its name appears in the trace when a comparison
// fails.
const std::vector<Change> kChanges = {
    {"root moves",
     [](Tree& t) {
       t.T(t.a).SetLocalPosition({-4, 2, 7});
     }},
    {"root turns", [](Tree& t) { t.T(t.a).SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0))); }},
    {"root scales",
     [](Tree& t) {
       t.T(t.a).SetLocalScale({1, 3, 0.5f});
     }},
    {"middle turns by euler",
     [](Tree& t) {
       t.T(t.b).SetLocalEulerAngles({20, 40, 60});
     }},
    {"middle rotates about its axes",
     [](Tree& t) {
       t.T(t.b).Rotate({0, 15, 0});
     }},
    {"middle is placed in world space",
     [](Tree& t) {
       // Placing in world space has to turn the point into local values through the parent's pose,
       // so this depends on A being up to date too.
       t.T(t.b).SetPosition({1, 1, 1});
     }},
    {"middle is turned in world space",
     [](Tree& t) {
       t.T(t.b).SetEulerAngles({0, 10, 0});
     }},
    {"leaf translates",
     [](Tree& t) {
       t.T(t.d).Translate({0, 0, 3});
     }},
    {"middle looks at a point",
     [](Tree& t) {
       t.T(t.c).LookAt({30, 4, -2});
     }},
    {"subtree moves under another root keeping its world pose",
     [](Tree& t) { t.T(t.b).SetParent(&t.T(t.f), true); }},
    {"subtree moves under another root keeping its local values",
     [](Tree& t) { t.T(t.b).SetParent(&t.T(t.f), false); }},
    {"subtree becomes a root", [](Tree& t) { t.T(t.c).SetParent(nullptr, true); }},
    {"a root is put under a leaf", [](Tree& t) { t.T(t.f).SetParent(&t.T(t.d), false); }},
    {"sibling order changes", [](Tree& t) { t.T(t.e).SetSiblingIndex(0); }},
    {"switched off, moved and switched on again",
     [](Tree& t) {
       t.a->SetActive(false);
       t.T(t.a).SetLocalPosition({0, 0, -9});
       // Fills the poses while the branch is switched off, so the move of B below must also reach
       // poses that were read in that state.
       t.ReadAll();
       t.a->SetActive(true);
       t.T(t.b).SetLocalPosition({2, 2, 2});
     }},
    {"a parent is destroyed at once", [](Tree& t) { t.engine.DestroyImmediate(*t.b); }},
    {"a parent is destroyed at the end of the frame",
     [](Tree& t) {
       t.engine.Destroy(*t.c);
       // C is marked but still in the tree when its ancestor moves. The frame then removes it
       // together with D.
       t.T(t.a).SetLocalPosition({5, 5, 5});
       t.engine.Frame(1.0f / 60.0f);
     }},
    {"kept across scene loads", [](Tree& t) { t.engine.scene().DontDestroyOnLoad(*t.c); }},
    {"a child is created under a moved parent",
     [](Tree& t) {
       t.T(t.b).SetLocalPosition({0, 9, 0});
       // Make adds G to the list of handles, so the new child is compared as well. B has just
       // moved and nothing was read since, so G joins a branch whose poses are out of date.
       t.Make("G", t.c, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
     }},
    {"values set again as they are, then an ancestor moves",
     [](Tree& t) {
       // Writing back equal values, directly or through world space, must not cut C off from the
       // later move of A.
       t.T(t.c).SetLocalPosition(t.T(t.c).localPosition());
       t.T(t.c).SetPosition(t.T(t.c).position());
       t.T(t.c).SetRotation(t.T(t.c).rotation());
       t.T(t.a).SetLocalPosition({1, 2, 3});
     }},
    {"ancestor and descendant change in turn",
     [](Tree& t) {
       // Nothing is read between these three steps. D is already out of date when A moves, and the
       // later change to C must still count for D.
       t.T(t.d).SetLocalPosition({1, 0, 0});
       t.T(t.a).SetLocalPosition({0, 0, 1});
       t.T(t.c).SetLocalScale({2, 2, 2});
     }},
};

TEST(TransformCache, EveryWorldPoseEqualsTheOneComputedFromScratchAfterEachKindOfChange) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    // Built anew for each change, so one change cannot affect the next.
    Tree t;
    t.ReadAll();
    change.apply(t);
    // Twice: a stale read and a cached one must give the same.
    for (int pass = 0; pass < 2; ++pass)
      for (auto& h : t.all) {
        engine::GameObject* go = h.Get();
        if (!go) continue;
        SCOPED_TRACE(go->GetName());
        const engine::Transform& tr = go->transform();
        const Fresh want = FromScratch(tr);
        // The comparison is exact, with no tolerance, so the engine has to multiply in the same
        // order as the calculation above. Regrouping the products could fail here through rounding
        // alone.
        EXPECT_EQ(tr.localToWorldMatrix(), want.matrix);
        EXPECT_EQ(tr.worldToLocalMatrix(), glm::inverse(want.matrix));
        EXPECT_EQ(tr.position(), want.position);
        EXPECT_EQ(tr.rotation(), want.rotation);
        EXPECT_EQ(tr.lossyScale(), want.scale);
      }
  }
}

TEST(TransformCache, TheWorldVersionMovesWithTheObjectAndItsAncestorsOnly) {
  Tree t;
  t.ReadAll();
  // D lies below B by way of C, E hangs from A beside B, and F is a separate root. Moving B should
  // therefore change only the first of these three numbers.
  const std::uint32_t leaf = t.T(t.d).worldVersion(), side = t.T(t.e).worldVersion(),
                      other = t.T(t.f).worldVersion();
  t.ReadAll();
  EXPECT_EQ(t.T(t.d).worldVersion(), leaf) << "reading changes nothing";
  t.T(t.b).SetLocalPosition({0, 0, 0});
  EXPECT_NE(t.T(t.d).worldVersion(), leaf) << "a grandparent moved";
  EXPECT_EQ(t.T(t.e).worldVersion(), side) << "a sibling branch stays";
  EXPECT_EQ(t.T(t.f).worldVersion(), other) << "another root stays";
}

}  // namespace
