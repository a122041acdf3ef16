#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Engine;

// The live objects of one loaded scene and their lifecycle: Awake when created (or when
// first switched on), Start before the first Update, per-frame hook lists, deferred and
// delayed destruction.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

  // Objects created between Begin and End are awoken together at End, so every Awake of a
  // loaded prefab or scene runs before any of their Start. Nests.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  class Batch {
   public:
    explicit Batch(Scene& s) : s_(s) { s_.BeginBatch(); }
    ~Batch() { s_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Scene& s_;
  };

  // Takes effect at the end of the frame (a GameObject goes with all its descendants).
  void Destroy(Object& o);
  void Destroy(Object& o, float delaySeconds);  // game time; 0 = end of this frame
  // Takes effect now: callbacks run at once and handles read null; the memory itself is
  // released at the end of the frame so loops holding the pointer stay safe.
  void DestroyImmediate(Object& o);

  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  // Changes whenever an object gains or loses a component or changes parent: what a search
  // up or down the hierarchy found (an enclosing canvas, say) holds until then.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Changes whenever an object is switched on or off or marked for destruction: what a walk
  // over the live, active objects found (the UI layout, say) holds until then, together
  // with the hierarchy version.
  std::uint64_t activityVersion() const { return activityVersion_; }

  // Depth-first over the hierarchy, roots in order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    GameObject::NotA<T> notA;
    for (GameObject* r : roots_)
      if (T* t = r->FindInChildren<T>(includeInactive, notA)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    GameObject::NotA<T> notA;
    for (GameObject* r : roots_) r->CollectInChildren(out, includeInactive, notA);
    return out;
  }
  // An active object by name, or by a path from a root ("Level/City/Region1").
  GameObject* Find(std::string_view nameOrPath) const;

  // Frame phases, run by Engine::Frame in its order.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void RunDelayedDestroys(double now);
  void FlushDestroyed();
  void NotifyQuit();
  void Clear();  // everything destroyed now, with its callbacks
  // Loading another scene destroys every root except those kept with DontDestroyOnLoad.
  void ClearForSceneLoad();
  // Keeps an object (made a root, keeping its world pose) alive across scene loads.
  void DontDestroyOnLoad(GameObject& go);
  bool IsKeptOnLoad(const GameObject& go) const;

  // Used by GameObject and Transform.
  void OnComponentAdded(Component& c);
  void OnActivationChanged(GameObject& top);
  void OnReparented(GameObject& go, bool wasRoot);
  int RootIndex(const GameObject& go) const;
  void SetRootIndex(GameObject& go, int index);
  void QueueStart(Component& c);

 private:
  void Awaken(Component& c);
  void SetActiveState(GameObject& go, bool parentActive);
  void MarkDestroying(GameObject& go);
  // Takes back the marks a dying parent put on `go` and below; what was destroyed itself
  // keeps its mark.
  void Revive(GameObject& go);
  bool IsQueued(const Object& o) const;
  void TearDown(GameObject& go);
  void TearDown(Component& c);
  // Releases a torn-down object with everything below it (memory at the end of the frame).
  // Batched, its parent's child list or the roots keep a stale entry until UnlinkBuried.
  void Bury(GameObject& top, bool batched);
  void UnlinkBuried();
  bool IsBuried(const GameObject& go) const;
  static void CollectTree(GameObject& top, std::vector<GameObject*>& out);
  void RemoveRoot(GameObject& go);
  void Register(Component& c);
  void CompactLists();
  template <class F>
  void Tick(std::vector<Component*>& list, F&& call);

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Handle<GameObject>> keptOnLoad_;
  int batchDepth_ = 0;
  std::uint64_t nextSeq_ = 0;
  std::uint64_t hierarchyVersion_ = 1;
  std::uint64_t activityVersion_ = 1;
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Handle<Object>> destroyQueue_;
  struct Delayed {
    Handle<Object> target;
    double due;
  };
  std::vector<Delayed> delayed_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  bool listsDirty_ = false;
  bool flushing_ = false;                    // the frame's destroys are being carried out
  std::vector<Transform*> parentsToUnlink_;  // lost children in the current destroy batch
  bool rootsToUnlink_ = false;
  bool clearing_ = false;
};

}  // namespace engine
