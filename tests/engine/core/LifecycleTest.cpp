/*
 * Checks when components awake, start, update and are destroyed, and how searches, scene loads and
 * quitting treat them. Recorder components write their name and callback to a log through a global
 * pointer that the fixture sets before each test and clears after it. Most tests build objects,
 * clear the log, run frames of a chosen length and compare the lines exactly, so the order of
 * callbacks matters as much as their presence. The last test uses no log: it compares the fixed
 * steps and random draws that follow a load in two engines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace {

struct Log {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
};
Log* gLog = nullptr;
void Note(const std::string& s) {
  if (gLog) gLog->Add(s);  // the fixture's engine outlives the log at teardown
}

class Recorder : public engine::Component {
 public:
  void Awake() override { Note(GetName() + ".awake"); }
  void OnEnable() override { Note(GetName() + ".enable"); }
  void Start() override { Note(GetName() + ".start"); }
  void Update() override { Note(GetName() + ".update"); }
  void OnDisable() override { Note(GetName() + ".disable"); }
  void OnDestroy() override { Note(GetName() + ".destroy"); }
};

class Early : public Recorder {
 public:
  // A lower number goes first, so -100 puts this ahead of a plain Recorder even when it is added
  // later.
  static constexpr int ExecutionOrder = -100;
};

// Overrides no callback, so it has no per-frame hooks. Loud derives from it to give searches by
// base class something to find.
class Quiet : public engine::Component {};
class Loud : public Quiet {};
// Sixty unrelated component types, more than one search keeps in mind.
template <int N>
class Filler : public engine::Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  // TearDown runs before the fixture's members are destroyed, so callbacks fired while the engine
  // goes down find a null pointer and are dropped.
  void TearDown() override { gLog = nullptr; }
  template <class T = Recorder>
  T& Make(const std::string& name, engine::Transform* parent = nullptr) {
    auto& go = e.scene().CreateGameObject(name, parent);
    auto& c = go.AddComponent<T>();
    // The name is set only after AddComponent returns. Outside a batch the component has awoken by
    // then, so tests that compare those lines by name hold awaking back with a batch or an
    // inactive parent.
    c.SetName(name);
    return c;
  }
  Log log;
  engine::Engine e;
};

TEST_F(LifecycleTest, ObjectsLoadedTogetherAllAwakeBeforeAnyStarts) {
  {
    // The inner scope matters: the batch ends at its closing brace, and that is when both objects
    // awake, in the order they were made. Each one is enabled straight after its own awake, before
    // the next awakes.
    engine::Scene::Batch batch(e.scene());
    Make("a");
    Make("b");
    EXPECT_TRUE(log.lines.empty());  // nothing awakes inside the batch
  }
  e.Frame(0.016f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start",
                                                 "b.start", "a.update", "b.update"}));
}

// Starts of all new components come before the first update, and the execution order sorts both
// rounds separately. That is why "late.start" precedes "early.update".
TEST_F(LifecycleTest, ExecutionOrderDecidesStartAndUpdateOrder) {
  Make("late");
  Make<Early>("early");
  log.lines.clear();
  e.Frame(0.016f);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"early.start", "late.start", "early.update", "late.update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectAwakesOnlyWhenSwitchedOn) {
  auto& parent = e.scene().CreateGameObject("parent");
  parent.SetActive(false);
  // The child's own flag is untouched, but its inactive parent makes it inactive in the hierarchy,
  // which is enough to hold back awake and start.
  auto& child = Make("child", &parent.transform());
  e.Frame(0.016f);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(child.gameObject().activeInHierarchy());
  parent.SetActive(true);
  e.Frame(0.016f);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"child.awake", "child.enable", "child.start", "child.update"}));
  log.lines.clear();
  // Switching off calls the disable callback inside SetActive, with no frame in between.
  parent.SetActive(false);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"child.disable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  auto& c = Make("c");
  engine::Handle<Recorder> h(&c);
  e.Frame(0.016f);
  log.lines.clear();
  // Destroy only marks the object, so it still gets its update in the coming frame. The disable
  // and destroy callbacks follow at that frame's end.
  e.scene().Destroy(c.gameObject());
  EXPECT_TRUE(h);  // still there until the frame ends
  e.Frame(0.016f);
  EXPECT_FALSE(h);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"c.update", "c.disable", "c.destroy"}));
  EXPECT_EQ(e.scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAtOnceAndHandlesReadNull) {
  auto& parent = Make("p");
  auto& child = Make("k", &parent.transform());
  engine::Handle<Recorder> hc(&child);
  e.Frame(0.016f);
  log.lines.clear();
  // The callbacks go parent first, then child, and each object finishes both of its own before the
  // next begins.
  e.scene().DestroyImmediate(parent.gameObject());
  EXPECT_FALSE(hc);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.disable", "p.destroy", "k.disable", "k.destroy"}));
  e.Frame(0.016f);
  EXPECT_EQ(log.lines.size(), 4u);  // no update of the dead
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
  auto& c = Make("c");
  engine::Handle<Recorder> h(&c);
  e.Frame(0.1f);
  e.scene().Destroy(c.gameObject(), 0.5f);
  // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. The fifth reaches it and the object
  // goes at the end of that frame.
  for (int i = 0; i < 4; ++i) e.Frame(0.1f);
  EXPECT_TRUE(h);
  e.Frame(0.1f);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameHooksAreNotTicked) {
  auto& go = e.scene().CreateGameObject("q");
  auto& q = go.AddComponent<Quiet>();
  EXPECT_EQ(q.Hooks(), 0u);
  auto& r = go.AddComponent<Recorder>();
  // Recorder overrides six callbacks, yet only Update shows in the mask: awake, start, enable,
  // disable and destroy are not per-frame hooks.
  EXPECT_EQ(r.Hooks(), static_cast<std::uint32_t>(engine::kHookUpdate));
}

TEST_F(LifecycleTest, ASearchByABaseClassFindsEveryDerivedComponentAmongManyOtherTypesInOrder) {
  auto& root = e.scene().CreateGameObject("root");
  std::vector<Quiet*> quiet;
  std::vector<Loud*> loud;
  // Expands to one object per N from 0 to 59, in order. Each gets two neighbouring filler types,
  // so a filler type sits on two objects. Loud goes on objects 3, 10, 17 and so on, Quiet on 5,
  // 16, 27 and so on. Object 38 meets both conditions and gets Loud first, so the expected list
  // has the two in the order they were added.
  auto add = [&]<int... N>(std::integer_sequence<int, N...>) {
    int i = 0;
    (
        [&] {
          auto& go = e.scene().CreateGameObject("o", &root.transform());
          go.AddComponent<Filler<N>>();
          go.AddComponent<Filler<(N + 1) % 60>>();
          if (i % 7 == 3) loud.push_back(&go.AddComponent<Loud>()), quiet.push_back(loud.back());
          if (i % 11 == 5) quiet.push_back(&go.AddComponent<Quiet>());
          ++i;
        }(),
        ...);
  };
  add(std::make_integer_sequence<int, 60>{});
  ASSERT_GT(loud.size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Quiet>(), quiet);
  EXPECT_EQ(root.GetComponentsInChildren<Loud>(), loud);
  EXPECT_EQ(e.scene().FindObjectsOfType<Quiet>(), quiet);
  EXPECT_EQ(root.GetComponentInChildren<Quiet>(), quiet.front());
  EXPECT_EQ(e.scene().FindObjectOfType<Loud>(), loud.front());
  // Object 58 carries Filler<59> as its second filler, since (58 + 1) % 60 is 59, so it is found
  // before the one on object 59.
  EXPECT_EQ(root.GetComponentInChildren<Filler<59>>(),
            root.transform().children()[58]->gameObject().GetComponent<Filler<59>>());

  // Components taken off their objects are no longer found, and the ones after them still are.
  auto& first = root.transform().children()[3]->gameObject();
  e.scene().DestroyImmediate(*first.GetComponent<Filler<3>>());
  // The first Loud sits on object 3, ahead of the first plain Quiet on object 5, so it heads both
  // lists and both lose their first entry. Object 3 had Filler<3>, Filler<4> and this Loud, which
  // leaves Filler<4> alone.
  e.scene().DestroyImmediate(*loud.front());
  quiet.erase(quiet.begin());
  loud.erase(loud.begin());
  EXPECT_EQ(root.GetComponentsInChildren<Quiet>(), quiet);
  EXPECT_EQ(root.GetComponentsInChildren<Loud>(), loud);
  EXPECT_EQ(first.GetComponentInChildren<Filler<3>>(), nullptr);
  ASSERT_EQ(first.components().size(), 1u);
  EXPECT_EQ(first.GetComponentInChildren<Filler<4>>(), first.components()[0].get());
}

TEST_F(LifecycleTest, FindersWalkTheHierarchyDepthFirstAndRespectActiveFlags) {
  auto& root = e.scene().CreateGameObject("root");
  auto& a = e.scene().CreateGameObject("a", &root.transform());
  auto& b = e.scene().CreateGameObject("b", &root.transform());
  // Made after b but placed under a, so a depth-first walk reaches it before b. Creation order
  // would give the opposite result.
  auto& a1 = e.scene().CreateGameObject("a1", &a.transform());
  auto* ra1 = &a1.AddComponent<Quiet>();
  auto* rb = &b.AddComponent<Quiet>();
  EXPECT_EQ(root.GetComponentInChildren<Quiet>(), ra1);
  EXPECT_EQ(root.GetComponentsInChildren<Quiet>(), (std::vector<Quiet*>{ra1, rb}));
  // This hides a1 as well, through its parent. Passing true to a finder brings inactive objects
  // back into the result.
  a.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Quiet>(), rb);
  EXPECT_EQ(root.GetComponentInChildren<Quiet>(true), ra1);
  EXPECT_EQ(e.scene().FindObjectsOfType<Quiet>().size(), 1u);
  EXPECT_EQ(e.scene().FindObjectsOfType<Quiet>(true).size(), 2u);
  // The search upwards begins at the object itself, and here it finds a component although a is
  // switched off.
  EXPECT_EQ(a1.GetComponentInParent<Quiet>(), ra1);
  EXPECT_EQ(root.transform().Find("a/a1"), &a1.transform());
  EXPECT_EQ(e.scene().Find("root/b"), &b);
}

TEST_F(LifecycleTest, SceneLoadingReplacesEveryObjectWithItsDestroyCallback) {
  int loads = 0;
  e.SetSceneLoader(
      [&](engine::Engine& eng, int index) {
        ++loads;
        // The batch holds back awake until the component has its name, so the log reads
        // "scene1.awake".
        engine::Scene::Batch batch(eng.scene());
        auto& go = eng.scene().CreateGameObject("scene" + std::to_string(index));
        go.AddComponent<Recorder>().SetName(go.GetName());
      },
      2);
  e.LoadSceneNow(0);
  e.Frame(0.016f);
  log.lines.clear();
  e.LoadScene(1);
  e.Frame(0.016f);  // the switch happens at the end of this frame
  EXPECT_EQ(log.lines, (std::vector<std::string>{"scene0.update", "scene0.disable", "scene0.destroy",
                                                 "scene1.awake", "scene1.enable"}));
  EXPECT_EQ(e.ActiveSceneIndex(), 1);
  EXPECT_EQ(loads, 2);
  // The loader was set with a count of 2, so 0 and 1 are the valid indexes and 2 is the first one
  // refused.
  EXPECT_THROW(e.LoadScene(2), std::out_of_range);
}

TEST_F(LifecycleTest, QuitTellsEveryComponentOnce) {
  struct Quitter : engine::Component {
    int* n;
    void OnApplicationQuit() override { ++*n; }
  };
  int n = 0;
  e.scene().CreateGameObject("q").AddComponent<Quitter>().n = &n;
  int raised = 0;
  e.Quitting.Subscribe([&] { ++raised; });
  e.Quit();
  // The second call changes nothing: neither the component callback nor the event fires again.
  e.Quit();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(e.QuitRequested());
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ObjectsKeptOnLoadSurviveASceneLoadAndOthersDoNot) {
  e.SetSceneLoader([](engine::Engine& eng, int) { eng.scene().CreateGameObject("fresh"); }, 1);
  auto& parent = e.scene().CreateGameObject("parent");
  auto& kept = Make("kept", &parent.transform());
  auto& gone = Make("gone");
  engine::Handle<Recorder> hk(&kept), hg(&gone);
  // Detaching the object is what saves it, because its old parent is destroyed by the load like
  // the other objects.
  e.scene().DontDestroyOnLoad(kept.gameObject());
  EXPECT_EQ(kept.transform().parent(), nullptr);  // made a root
  e.LoadSceneNow(0);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hg);
  EXPECT_NE(e.scene().Find("fresh"), nullptr);
  EXPECT_EQ(e.scene().Find("parent"), nullptr);
}

}  // namespace

namespace {

// Fixed steps and draws of the frames after a scene load, as a list to compare.
class StepCounter : public engine::EngineModule {
 public:
  using EngineModule::EngineModule;
  void OnFixedStep() override { ++steps; }
  int steps = 0;
};

std::vector<std::uint64_t> PlayAfterLoad(engine::Engine& e) {
  std::vector<std::uint64_t> seen;
  auto& counter = e.Module<StepCounter>();
  for (int i = 0; i < 6; ++i) {
    counter.steps = 0;
    e.Frame(0.015f);
    seen.push_back(static_cast<std::uint64_t>(counter.steps));
    seen.push_back(e.random().Next());
  }
  return seen;
}

TEST(SceneLoad, StartsTheRandomStreamAndTheFixedStepsAsAFreshLaunchDoes) {
  const auto loader = [](engine::Engine& eng, int) { eng.scene().CreateGameObject("level"); };
  engine::Engine fresh(5);
  fresh.SetSceneLoader(loader, 1);
  fresh.LoadSceneNow(0);
  const auto expected = PlayAfterLoad(fresh);

  engine::Engine played(5);
  played.SetSceneLoader(loader, 1);
  played.LoadSceneNow(0);
  // A day's worth of draws, and a frame that leaves part of a fixed step owed.
  for (int i = 0; i < 3; ++i) played.random().Next();
  // One step of 0.02 s runs and 0.01 s stays owed. The next frame brings that to 0.025 s, so 0.005
  // s is still owed when the load comes and must be dropped.
  played.Frame(0.03f);
  played.LoadScene(0);
  played.Frame(0.015f);  // the load happens at the end of this frame
  EXPECT_EQ(PlayAfterLoad(played), expected);
}

}  // namespace
