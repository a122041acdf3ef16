/*
 * Runs a table of hierarchy edits against a nested canvas and checks what IsRoot() answers after
 * each one. A case builds Holder with Inner below it, runs one frame so that the answer has
 * settled as true, then applies its edit. The answer is read straight after the edit and again
 * after another frame, so neither a late update nor a later relapse can pass.
 */
#include <functional>
#include <vector>

#include "UITestScene.h"

namespace {

// Whether a canvas is a root (no canvas encloses it) is kept between frames; every change
// of the hierarchy around it must show.
struct RootCase {
  const char* name;
  std::function<void(engine::Engine&, engine::Canvas& inner, engine::GameObject& holder)> change;
  bool root;
};

class CanvasRoot : public UITestScene {};

TEST_F(CanvasRoot, WhetherAnotherCanvasEnclosesOneFollowsEveryChangeOfTheHierarchy) {
  const std::vector<RootCase> cases = {
      {"under a plain object", [](engine::Engine&, engine::Canvas&, engine::GameObject&) {}, true},
      {"holder gets a canvas",
       [](engine::Engine&, engine::Canvas&, engine::GameObject& holder) {
         holder.AddComponent<engine::Canvas>();
       },
       false},
      {"moved under another canvas",
       [](engine::Engine& e, engine::Canvas& inner, engine::GameObject&) {
         auto& outer = e.scene().CreateGameObject("Outer");
         outer.AddComponent<engine::Canvas>();
         // Outer already exists here but is not an ancestor of Inner, so a second canvas in the
         // scene must not change the answer by itself.
         EXPECT_TRUE(inner.IsRoot()) << "before the move";
         inner.transform().SetParent(&outer.transform());
       },
       false},
      {"enclosing canvas destroyed",
       [](engine::Engine& e, engine::Canvas& inner, engine::GameObject& holder) {
         engine::Canvas& c = holder.AddComponent<engine::Canvas>();
         // Reading the answer here makes it false before the canvas goes, so the final true has to
         // come from the removal.
         EXPECT_FALSE(inner.IsRoot()) << "before it goes";
         e.DestroyImmediate(c);
       },
       true},
      {"taken out from under a canvas",
       [](engine::Engine&, engine::Canvas& inner, engine::GameObject& holder) {
         holder.AddComponent<engine::Canvas>();
         EXPECT_FALSE(inner.IsRoot()) << "before the move";
         inner.transform().SetParent(nullptr);
       },
       true},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& holder = engine.scene().CreateGameObject("Holder");
    engine::GameObject& child = engine.scene().CreateGameObject("Inner", &holder.transform());
    engine::Canvas& inner = child.AddComponent<engine::Canvas>();
    engine.Frame(1.0f / 60.0f);
    // Fatal on purpose: if Inner does not start as a root, the result after the edit proves
    // nothing.
    ASSERT_TRUE(inner.IsRoot());
    c.change(engine, inner, holder);
    EXPECT_EQ(inner.IsRoot(), c.root);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(inner.IsRoot(), c.root) << "and stays so";
    engine.DestroyImmediate(holder);
    engine.DestroyImmediate(child);
    engine.Frame(1.0f / 60.0f);
  }
}

}  // namespace
