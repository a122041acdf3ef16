#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
  Clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& go = *owned;
  go.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  roots_.push_back(&go);
  if (parent) {
    go.transform().SetParent(parent, false);
  }
  return go;
}

void Scene::EndBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<Component*> list = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : list) {
    c->pendingAwake_ = false;
    if (!c->IsAlive() || c->IsDestroying() || c->awoken_) continue;
    if (c->gameObject().activeInHierarchy()) Awaken(*c);
  }
}

void Scene::OnComponentAdded(Component& c) {
  c.seq_ = nextSeq_++;
  ++hierarchyVersion_;
  engine_.ComponentAdded(c);
  if (batchDepth_ > 0) {
    c.pendingAwake_ = true;
    pendingAwake_.push_back(&c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) Awaken(c);
}

void Scene::Awaken(Component& c) {
  c.awoken_ = true;
  c.Awake();
  if (!c.IsAlive() || c.IsDestroying()) return;
  if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
  QueueStart(c);
}

void Scene::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_ || !c.IsActiveAndEnabled()) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void Scene::OnActivationChanged(GameObject& top) {
  ++activityVersion_;
  Transform* parent = top.transform().parent();
  SetActiveState(top, parent ? parent->gameObject().activeInHierarchy() : true);
}

void Scene::SetActiveState(GameObject& go, bool parentActive) {
  const bool now = go.activeSelf_ && parentActive;
  if (now != go.activeCached_) {
    go.activeCached_ = now;
    // Index loop: a callback may add components to this object.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
      Component& c = *go.components_[i];
      if (!c.IsAlive() || c.pendingAwake_) continue;
      if (now) {
        if (!go.activeCached_) break;  // a callback switched it off again
        if (!c.awoken_) {
          Awaken(c);
        } else if (c.enabled_ && !c.enabledCalled_) {
          c.enabledCalled_ = true;
          c.OnEnable();
          QueueStart(c);
        }
      } else {
        engine_.routines().StopOwnedBy(&c);
        if (c.enabledCalled_) {
          c.enabledCalled_ = false;
          c.OnDisable();
        }
      }
    }
  }
  const std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children) SetActiveState(child->gameObject(), go.activeCached_);
}

void Scene::OnReparented(GameObject& go, bool wasRoot) {
  ++hierarchyVersion_;
  const bool isRoot = go.transform().parent() == nullptr;
  if (wasRoot && !isRoot) {
    RemoveRoot(go);
  } else if (!wasRoot && isRoot) {
    roots_.push_back(&go);
  }
  // A destroy takes effect at the end of the frame on the hierarchy as it is then: a child
  // taken out of a dying object before that lives on.
  // (While the frame's destroys are carried out the hierarchy is theirs: nothing comes back.)
  if (!flushing_ && go.IsDestroying() && (isRoot || !go.transform().parent()->gameObject().IsDestroying()))
    Revive(go);
}

bool Scene::IsQueued(const Object& o) const {
  return std::any_of(destroyQueue_.begin(), destroyQueue_.end(),
                     [&o](const Handle<Object>& h) { return h.Get() == &o; });
}

void Scene::Revive(GameObject& go) {
  if (IsQueued(go)) return;
  ++activityVersion_;
  go.destroying_ = false;
  for (auto& c : go.components_)
    if (!IsQueued(*c)) c->destroying_ = false;
  for (Transform* child : go.transform().children()) Revive(child->gameObject());
}

int Scene::RootIndex(const GameObject& go) const {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject& go, int index) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &go);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->GetName() != rootName || !r->activeInHierarchy()) continue;
      Transform* t = r->transform().Find(nameOrPath.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
  }
  std::vector<const GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    if (!go->activeInHierarchy() || go->IsDestroying()) continue;
    if (go->GetName() == nameOrPath) return const_cast<GameObject*>(go);
    const auto& kids = go->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return nullptr;
}

void Scene::Register(Component& c) {
  auto insert = [&c](std::vector<Component*>& list) {
    auto pos = std::upper_bound(list.begin(), list.end(), &c, [](const Component* a, const Component* b) {
      return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    });
    list.insert(pos, &c);
  };
  if (c.hooks_ & kHookUpdate) insert(updaters_);
  if (c.hooks_ & kHookLateUpdate) insert(lateUpdaters_);
  if (c.hooks_ & kHookFixedUpdate) insert(fixedUpdaters_);
}

void Scene::RunStart() {
  // Components created by a Start are started in the same phase, so nothing ever
  // reaches an Update without its Start.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
      return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    });
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (!c->IsAlive() || c->IsDestroying() || c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      Register(*c);
      c->Start();
    }
  }
}

template <class F>
void Scene::Tick(std::vector<Component*>& list, F&& call) {
  // Lists only grow in the Start phase and shrink at the end of the frame, so the
  // pointers stay valid here; destroyed ones are skipped.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->IsAlive() && c->IsActiveAndEnabled()) call(*c);
  }
}

void Scene::RunFixedUpdate() {
  Tick(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
  Tick(updaters_, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
  Tick(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}

void Scene::MarkDestroying(GameObject& go) {
  ++activityVersion_;
  go.destroying_ = true;
  for (auto& c : go.components_) c->destroying_ = true;
  for (Transform* child : go.transform().children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(Object& o) {
  if (o.IsDestroying() || !o.IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(&o)) {
    MarkDestroying(*go);
  } else {
    o.destroying_ = true;
  }
  destroyQueue_.emplace_back(&o);
}

void Scene::Destroy(Object& o, float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Destroy(o);
    return;
  }
  delayed_.push_back({Handle<Object>(&o), engine_.time().time + delaySeconds});
}

void Scene::DestroyImmediate(Object& o) {
  if (!o.IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(&o)) {
    MarkDestroying(*go);
    TearDown(*go);
    Bury(*go, /*batched=*/false);
  } else if (auto* c = dynamic_cast<Component*>(&o)) {
    c->destroying_ = true;
    TearDown(*c);
    GameObject& owner = c->gameObject();
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it != owner.components_.end()) {
      owner.componentTypes_.erase(owner.componentTypes_.begin() + (it - owner.components_.begin()));
      componentGraveyard_.push_back(std::move(*it));
      owner.components_.erase(it);
    }
  }
}

void Scene::TearDown(Component& c) {
  if (!c.IsAlive()) return;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  engine_.routines().StopOwnedBy(&c);
  c.MarkDead();
  ++hierarchyVersion_;
  listsDirty_ = true;
}

void Scene::TearDown(GameObject& go) {
  if (!go.IsAlive()) return;
  for (std::size_t i = 0; i < go.components_.size(); ++i) TearDown(*go.components_[i]);
  const std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children) TearDown(child->gameObject());
  go.MarkDead();
}

void Scene::CollectTree(GameObject& top, std::vector<GameObject*>& out) {
  out.clear();
  out.push_back(&top);
  for (std::size_t i = 0; i < out.size(); ++i)
    for (Transform* child : out[i]->transform().children())
      if (child->parent_ == &out[i]->transform()) out.push_back(&child->gameObject());  // not one unlinked
}

void Scene::Bury(GameObject& top, bool batched) {
  std::vector<GameObject*> tree;
  CollectTree(top, tree);
  // An OnDestroy may have put a new object under one already torn down: it goes along,
  // with its own callbacks, rather than being freed unannounced.
  for (bool again = true; again;) {
    again = false;
    for (GameObject* go : tree) {
      if (!go->IsAlive()) continue;
      TearDown(*go);
      again = true;
    }
    if (again) CollectTree(top, tree);
  }
  // Only the top leaves a living parent. Every parent below it goes too, so the links
  // inside the tree are simply dropped: unlinking each child from its siblings one by one
  // made destroying a wide object quadratic. In a batch even the top only drops its own
  // link; its parent's list (or the roots) is tidied once for the whole batch.
  if (Transform* parent = top.transform().parent()) {
    if (batched) {
      top.transform_.parent_ = nullptr;
      if (!parent->buriedChildren_) {
        parent->buriedChildren_ = true;
        parentsToUnlink_.push_back(parent);
      }
    } else {
      top.transform().DetachFromParent();
    }
  } else if (batched) {
    rootsToUnlink_ = true;
  } else {
    RemoveRoot(top);
  }
  for (GameObject* go : tree) {
    go->transform_.parent_ = nullptr;
    go->transform_.children_.clear();
  }
  // Children before their parents, as the memory is released at the end of the frame.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject& go = **it;
    const std::size_t slot = go.sceneSlot_;
    if (slot < objects_.size() && objects_[slot].get() == &go) {
      graveyard_.push_back(std::move(objects_[slot]));
      if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
      }
      objects_.pop_back();
    }
  }
}

bool Scene::IsBuried(const GameObject& go) const {
  return go.sceneSlot_ >= objects_.size() || objects_[go.sceneSlot_].get() != &go;
}

void Scene::UnlinkBuried() {
  for (Transform* parent : parentsToUnlink_) {
    std::erase_if(parent->children_, [parent](const Transform* c) { return c->parent_ != parent; });
    parent->buriedChildren_ = false;
  }
  parentsToUnlink_.clear();
  if (rootsToUnlink_) std::erase_if(roots_, [this](const GameObject* r) { return IsBuried(*r); });
  rootsToUnlink_ = false;
}

void Scene::RemoveRoot(GameObject& go) {
  // Most often the newest root: an object created under a parent passes through here.
  if (!roots_.empty() && roots_.back() == &go) {
    roots_.pop_back();
    return;
  }
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
}

void Scene::RunDelayedDestroys(double now) {
  if (delayed_.empty()) return;
  std::vector<Delayed> due;
  std::erase_if(delayed_, [&](const Delayed& d) {
    if (!d.target) return true;
    if (d.due > now + 1e-6) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due)
    if (Object* o = d.target.Get()) Destroy(*o);
}

void Scene::CompactLists() {
  if (!listsDirty_) return;
  auto dead = [](const Component* c) { return !c->IsAlive(); };
  std::erase_if(updaters_, dead);
  std::erase_if(lateUpdaters_, dead);
  std::erase_if(fixedUpdaters_, dead);
  std::erase_if(startQueue_, dead);
  std::erase_if(pendingAwake_, dead);
  listsDirty_ = false;
}

void Scene::FlushDestroyed() {
  flushing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{flushing_};
  // OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Every callback of the batch first, then the objects leave the hierarchy together, so a
    // parent losing many children, or the scene many roots, is tidied once. Until then the
    // callbacks see the batch's objects dead but in place, as they see a dying tree's own.
    std::vector<GameObject*> tops;
    for (auto& h : queue) {
      Object* o = h.Get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        TearDown(*go);
        tops.push_back(go);
      } else {
        DestroyImmediate(*o);
      }
    }
    for (GameObject* go : tops) Bury(*go, /*batched=*/true);
    UnlinkBuried();
  }
  CompactLists();
  componentGraveyard_.clear();
  graveyard_.clear();
}

void Scene::NotifyQuit() {
  for (auto& go : objects_)
    for (auto& c : go->components_)
      if (c->IsAlive() && c->awoken_) c->OnApplicationQuit();
}

void Scene::DontDestroyOnLoad(GameObject& go) {
  go.transform().SetParent(nullptr, true);
  if (!IsKeptOnLoad(go)) keptOnLoad_.emplace_back(&go);
}

bool Scene::IsKeptOnLoad(const GameObject& go) const {
  for (const auto& h : keptOnLoad_)
    if (h.Get() == &go) return true;
  return false;
}

void Scene::ClearForSceneLoad() {
  std::erase_if(keptOnLoad_, [](const Handle<GameObject>& h) { return !h; });
  delayed_.clear();
  const std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots)
    if (!IsKeptOnLoad(*r)) Destroy(*r);
  FlushDestroyed();
}

void Scene::Clear() {
  clearing_ = true;
  delayed_.clear();
  const std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots) Destroy(*r);
  FlushDestroyed();
  startQueue_.clear();
  clearing_ = false;
}

}  // namespace engine
