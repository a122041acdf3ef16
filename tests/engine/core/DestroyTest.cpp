/*
 * Checks how objects leave the scene: at the end of the frame, at once or by a scene load. Objects
 * made by the fixture carry a Counted component that adds its OnDisable and OnDestroy to a shared
 * tally, so a test can demand exactly one of each. Handles show that destroyed objects and
 * components read as null, and the lists of roots and children show that survivors keep their
 * order. Object names have to be unique within a test, since the tally is keyed by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace {

struct Tally {
  // A callback creates the entry for its name, so the size of a map is the number of different
  // objects that were called.
  std::unordered_map<std::string, int> disabled, destroyed;
};

// Counts its callbacks by object name; `then` runs inside its OnDestroy.
class Counted : public engine::Component {
 public:
  // Has to be set before the first callback, which uses it unchecked; Make does so right after
  // adding the component.
  Tally* tally = nullptr;
  std::function<void()> then;
  void OnDisable() override { ++tally->disabled[gameObject().GetName()]; }
  void OnDestroy() override {
    // Reads the name through the owner, so the object has to be intact while its components are
    // told. Counting comes before `then`, so whatever that does, this object is already in the
    // tally.
    ++tally->destroyed[gameObject().GetName()];
    if (then) then();
  }
};

constexpr float kFrame = 1.0f / 60;

class DestroyTest : public ::testing::Test {
 protected:
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    auto& go = e.scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go.AddComponent<Counted>().tally = &tally;
    return go;
  }
  static Counted& CountedOn(const engine::GameObject& go) {
    Counted* c = go.GetComponent<Counted>();
    // Throwing names the object in the test report, where a null dereference would end the whole
    // run.
    if (!c) throw std::logic_error("no Counted on " + go.GetName());
    return *c;
  }
  static std::vector<std::string> Names(const std::vector<engine::Transform*>& list) {
    std::vector<std::string> out;
    for (const engine::Transform* t : list) out.push_back(t->gameObject().GetName());
    return out;
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> out;
    for (const engine::GameObject* r : e.scene().roots()) out.push_back(r->GetName());
    return out;
  }

  Tally tally;  // outlives the engine, whose teardown still counts
  // Members are destroyed in reverse order of declaration, so swapping these two would let the
  // teardown callbacks write into a dead tally.
  engine::Engine e;
};

struct HowItGoes {
  const char* what;
  // The tree has to be gone by the time this returns, as the checks follow directly. The object
  // may be ignored, as the scene load does.
  std::function<void(engine::Engine&, engine::GameObject&)> destroy;
};

class WideTreeTest : public DestroyTest, public ::testing::WithParamInterface<HowItGoes> {};

TEST_P(WideTreeTest, EveryObjectOfAWideTreeGoesOnceWithItsCallbacksAndItsHandlesReadNull) {
  auto& bystander = Make("Bystander");
  for (int i = 0; i < 3; ++i) Make("b" + std::to_string(i), &bystander);
  // Lets the bystander and its three children survive the scene load too, so the same four objects
  // are expected to remain whichever way the crowd goes.
  e.scene().DontDestroyOnLoad(bystander);
  const std::size_t kept = e.scene().ObjectCount();

  auto& crowd = Make("Crowd");
  std::vector<engine::Handle<engine::GameObject>> objects{engine::Handle<engine::GameObject>(&crowd)};
  std::vector<engine::Handle<Counted>> components{engine::Handle<Counted>(&CountedOn(crowd))};
  // Every tenth child gets three children of its own: 2000 + 200 * 3, plus the crowd itself, makes
  // 2601 objects.
  for (int i = 0; i < 2000; ++i) {
    auto& child = Make("c" + std::to_string(i), &crowd);
    objects.emplace_back(&child);
    components.emplace_back(&CountedOn(child));
    if (i % 10 != 0) continue;
    for (int j = 0; j < 3; ++j) {
      auto& grandchild = Make("g" + std::to_string(i) + "_" + std::to_string(j), &child);
      objects.emplace_back(&grandchild);
      components.emplace_back(&CountedOn(grandchild));
    }
  }
  e.Frame(kFrame);

  GetParam().destroy(e, crowd);

  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_FALSE(objects[i]) << i;
    EXPECT_FALSE(components[i]) << i;
  }
  // Names are unique, so equal sizes together with the counts of 1 below mean each object was
  // called exactly once. A callback on the bystander's side would push the size past 2601.
  EXPECT_EQ(tally.destroyed.size(), objects.size());
  EXPECT_EQ(tally.disabled.size(), objects.size());
  for (const auto& [name, times] : tally.destroyed) EXPECT_EQ(times, 1) << name;
  for (const auto& [name, times] : tally.disabled) EXPECT_EQ(times, 1) << name;
  EXPECT_EQ(e.scene().ObjectCount(), kept);
  EXPECT_EQ(RootNames(), std::vector<std::string>{"Bystander"});
  EXPECT_EQ(Names(bystander.transform().children()), (std::vector<std::string>{"b0", "b1", "b2"}));
  e.Frame(kFrame);  // nothing of the tree is touched again
  EXPECT_EQ(tally.destroyed.size(), objects.size());
}

INSTANTIATE_TEST_SUITE_P(Ways, WideTreeTest,
                         ::testing::Values(HowItGoes{"AtTheEndOfTheFrame",
                                                     [](engine::Engine& e, engine::GameObject& go) {
                                                       e.scene().Destroy(go);
                                                       e.Frame(kFrame);
                                                     }},
                                           HowItGoes{"AtOnce",
                                                     [](engine::Engine& e, engine::GameObject& go) {
                                                       e.scene().DestroyImmediate(go);
                                                     }},
                                           HowItGoes{"ByASceneLoad",
                                                     [](engine::Engine& e, engine::GameObject&) {
                                                       // The loader builds nothing, so after the load the
                                                       // scene holds only what was kept.
                                                       e.SetSceneLoader([](engine::Engine&, int) {}, 1);
                                                       e.LoadSceneNow(0);
                                                     }}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(DestroyTest, ObjectsDestroyedInOneFrameLeaveTheirSiblingsAndTheOtherRootsInOrder) {
  auto& parent = Make("Parent");
  std::vector<engine::GameObject*> kids, roots;
  for (int i = 0; i < 10; ++i) kids.push_back(&Make("c" + std::to_string(i), &parent));
  for (int i = 0; i < 5; ++i) roots.push_back(&Make("r" + std::to_string(i)));
  // The raw pointers to destroyed objects dangle after the frame, so the check goes through a
  // handle. Below, only survivors are used through `kids` and `roots`.
  const engine::Handle<engine::GameObject> gone(kids[3]);
  // Takes c1, c3, c5, c7 and c9. With two of the roots that makes 7 destroyed out of 16, which
  // leaves the 9 counted below.
  for (int i = 1; i < 10; i += 2) e.scene().Destroy(*kids[static_cast<std::size_t>(i)]);
  e.scene().Destroy(*roots[1]);
  e.scene().Destroy(*roots[3]);
  EXPECT_EQ(parent.transform().childCount(), 10);  // until the end of the frame

  e.Frame(kFrame);
  EXPECT_FALSE(gone);
  EXPECT_EQ(Names(parent.transform().children()), (std::vector<std::string>{"c0", "c2", "c4", "c6", "c8"}));
  // Sibling indices close up: c4 moves from 4 to 2 because c1 and c3 went before it. Among the
  // roots r4 moves from 5 to 3, as Parent takes index 0.
  EXPECT_EQ(kids[4]->transform().GetSiblingIndex(), 2);
  EXPECT_EQ(parent.transform().GetChild(3)->gameObject().GetName(), "c6");
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Parent", "r0", "r2", "r4"}));
  EXPECT_EQ(roots[4]->transform().GetSiblingIndex(), 3);
  EXPECT_EQ(tally.destroyed.size(), 7u);
  EXPECT_EQ(e.scene().ObjectCount(), 9u);
  // The survivors' lists take new members as usual.
  auto& late = Make("late", &parent);
  EXPECT_EQ(late.transform().GetSiblingIndex(), 5);
}

TEST_F(DestroyTest, AChildDestroyedJustBeforeItsParentGoesOnce) {
  auto& parent = Make("Parent");
  auto& first = Make("first", &parent);
  Make("second", &parent);
  // Both requests are pending when the frame ends, so this child is reached by its own and again
  // as part of its parent. It still has to be counted once.
  e.scene().Destroy(first);
  e.scene().Destroy(parent);
  e.Frame(kFrame);
  EXPECT_EQ(tally.destroyed,
            (std::unordered_map<std::string, int>{{"Parent", 1}, {"first", 1}, {"second", 1}}));
  EXPECT_EQ(e.scene().ObjectCount(), 0u);
  EXPECT_TRUE(e.scene().roots().empty());
}

TEST_F(DestroyTest, AnObjectMovedUnderADyingOneByAnOnDestroyGoesTooWithItsCallbacks) {
  auto& parent = Make("Parent");
  auto& first = Make("first", &parent);
  auto& second = Make("second", &parent);
  auto& stray = Make("stray");
  const engine::Handle<Counted> strayComponent(&CountedOn(stray));
  // By the time the second child goes, the first is already torn down.
  CountedOn(second).then = [&] { stray.transform().SetParent(&first.transform()); };
  e.Frame(kFrame);

  // The stray is never destroyed by name. It arrives under a child whose own teardown is over, so
  // the teardown has to notice latecomers, or the stray would stay behind under a dead parent. The
  // callback also uses that child's transform, so torn-down objects have to stay usable until the
  // whole tree is done.
  e.scene().Destroy(parent);
  e.Frame(kFrame);
  EXPECT_FALSE(strayComponent);
  EXPECT_EQ(tally.destroyed["stray"], 1);
  EXPECT_EQ(tally.disabled["stray"], 1);
  EXPECT_EQ(e.scene().ObjectCount(), 0u);
  EXPECT_TRUE(e.scene().roots().empty());
}

TEST_F(DestroyTest, AChildTakenOutOfADyingObjectBeforeTheEndOfTheFrameLivesOn) {
  auto& parent = Make("Parent");
  auto& rescued = Make("rescued", &parent);
  auto& grandchild = Make("grandchild", &rescued);
  auto& doomed = Make("doomed", &rescued);
  Make("left", &parent);
  e.Frame(kFrame);

  e.scene().Destroy(doomed);
  e.scene().Destroy(parent);
  // No call named this object; it reads as dying only because its parent is.
  EXPECT_TRUE(rescued.IsDestroying());
  // Leaving the dying parent lifts the inherited state from this object and from what hangs below
  // it. A request made for an object itself stays, which is why one of its two children still goes
  // at the end of the frame.
  rescued.transform().SetParent(nullptr, true);
  EXPECT_FALSE(rescued.IsDestroying());
  EXPECT_FALSE(CountedOn(grandchild).IsDestroying());
  EXPECT_TRUE(doomed.IsDestroying()) << "destroyed itself";
  e.Frame(kFrame);

  EXPECT_EQ(tally.destroyed,
            (std::unordered_map<std::string, int>{{"Parent", 1}, {"doomed", 1}, {"left", 1}}));
  EXPECT_EQ(RootNames(), std::vector<std::string>{"rescued"});
  EXPECT_EQ(Names(rescued.transform().children()), std::vector<std::string>{"grandchild"});
  // The earlier state must leave no trace that would make this request count as already made.
  e.scene().Destroy(rescued);  // and it can still be destroyed
  e.Frame(kFrame);
  EXPECT_EQ(tally.destroyed["rescued"], 1);
  EXPECT_EQ(tally.destroyed["grandchild"], 1);
  EXPECT_EQ(e.scene().ObjectCount(), 0u);
}

}  // namespace
