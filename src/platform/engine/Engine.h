#pragma once
// The engine: object tree, frame loop, routines, scenes, resources and services.
//
// One frame (step):
//   1. queued input events are delivered;
//   2. start() of every component enabled since the last frame;
//   3. update(dt) of every active component, in tree order;
//   4. routines whose wait has ended resume (all see the same frame time);
//   5. objects destroyed during the frame are removed;
//   6. a requested scene load happens (asynchronous loads a frame later).
// Same inputs, same clock, same seed: same result.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/net/Http.h"

namespace qm {

class SaveStore;
class AudioBackend;
class AdClient;
class DailyRewardTimer;
class Engine;

// A routine's place in the frame loop; owned by the engine, listed by its owner.
struct RoutineEntry {
    Component* owner;
    Routine::Handle h;
    uint64_t frameSuspended;
    double resumeAt;
    bool dead = false;
    WaitKind kind = WaitKind::None;  // the promise's, copied so a wait is checked here
};

using SceneBuilder = std::function<void(Engine&)>;

// How the player wants the screen drawn (comfort settings); the front-ends read it. The
// game's values never depend on it.
struct DisplayPrefs {
    bool reduceMotion = false;  // no shakes, pulses, flashes or particles
    float textScale = 1;        // larger text: 1.25
    bool highContrast = false;  // text pushed to white or black, light text outlined
};
// Builds a resource under parent and returns its root object.
using ResourceBuilder = std::function<GameObject*(Engine&, GameObject* parent)>;

struct EngineServices {
    Clock* clock = nullptr;
    Log* log = nullptr;
    Device* device = nullptr;
    SaveStore* save = nullptr;
    SaveStore* prefs = nullptr;
    AudioBackend* audio = nullptr;
    AdClient* ads = nullptr;            // may be absent: no video ever loads
    Http* http = nullptr;               // empty: every request fails at once
    DailyRewardTimer* daily = nullptr;  // may be absent (unit tests without a gift)
};

class Engine {
public:
    explicit Engine(EngineServices services, uint64_t seed = 1);
    ~Engine();  // shutdown(), then frees every object
    // The last calls of a run: every component is disabled and destroyed and every routine
    // ends, as at destruction, but the objects stay allocated (a process about to end
    // need not free them one by one). Once only; the engine must not step afterwards.
    void shutdown();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Clock& clock() const { return *services_.clock; }
    Log& log() const { return *services_.log; }
    Device& device() const { return *services_.device; }
    SaveStore& save() const { return *services_.save; }
    SaveStore& prefs() const { return *services_.prefs; }
    AudioBackend& audio() const { return *services_.audio; }
    AdClient* ads() const { return services_.ads; }
    Http& http() { return services_.http ? *services_.http : offlineHttp_; }
    DailyRewardTimer* daily() const { return services_.daily; }
    Random& random() { return random_; }
    EngineServices& services() { return services_; }

    // Frame.
    void step(float dt);
    float deltaTime() const { return dt_; }
    double time() const { return time_; }
    uint64_t frameCount() const { return frame_; }

    // Objects. A new object is active; with a parent it joins the parent's scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject* obj);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First object with that name, searched depth-first from every root.
    GameObject* find(std::string_view name, bool activeOnly = true) const;
    // Same answer as find(name), kept for the next call while that object stays alive, named
    // so and active: for lookups made on every tap or every frame.
    GameObject* findKept(const std::string& name);
    // "A/B/C": A found anywhere, then B as a child path below it.
    GameObject* findPath(std::string_view path, bool activeOnly = false) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (auto& r : roots_)
            if (auto* t = r->getComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    // Calls fn for every object in tree order.
    void forEach(const std::function<void(GameObject&)>& fn) const;

    // Builder scope: lifecycle calls of objects made inside wait until the outermost
    // scope ends, so builders can wire fields first.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };

    // Resources (prefabs) by path.
    void registerResource(const std::string& path, ResourceBuilder b);
    bool hasResource(const std::string& path) const;
    // Builds a copy of the resource under parent; nullptr (and a log line) when unknown.
    GameObject* instantiate(const std::string& path, GameObject* parent);

    // Scenes.
    void registerScene(const std::string& name, SceneBuilder b);
    bool hasScene(const std::string& name) const;
    // Replaces every object not marked to survive loads, at the end of this frame.
    void loadScene(const std::string& name);
    // Same, completed on a later frame.
    void loadSceneAsync(const std::string& name);
    // Adds the scene's objects beside the loaded ones (at the end of this frame).
    void loadSceneAdditive(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    bool setActiveScene(const std::string& name);
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
    // Builds a scene now (used at start-up, before the first frame).
    void loadSceneNow(const std::string& name, bool additive = false);
    // Scene whose builder is running, for objects created by it.
    const std::string& buildingScene() const { return buildingScene_; }

    // Routines, driven by Component::startRoutine.
    void startRoutine(Component& owner, Routine r);
    void stopRoutines(Component& owner);
    size_t routineCount() const { return routines_.size(); }
    // Live routines waiting on a transfer (a network result).
    size_t routinesAwaitingTransfer() const;

    // Input, delivered at the start of the next frame. Positions in canvas units, y up.
    enum class PointerKind { Down, Up, Move, Wheel };
    struct PointerEvent {
        PointerKind kind;
        Vec2 pos;
        float wheel = 0;
    };
    void queuePointer(PointerEvent e) { input_.push_back(e); }
    void queueText(std::string text) { textInput_ += text; }
    // 8 = backspace, 13 = enter, 27 = back (the phone's back key, Escape on the desktop)
    void queueKey(int key) { keys_.push_back(key); }
    // Where the pointer was at its last event, in canvas units.
    Vec2 pointerPosition() const { return pointer_; }
    // Topmost visible object under p that takes pointer events, or nullptr.
    GameObject* hitTest(Vec2 p) const;
    // Objects in drawing order (what the renderer walks and hit testing reverses).
    void drawOrder(std::vector<GameObject*>& out) const;

    DisplayPrefs& display() { return display_; }
    const DisplayPrefs& display() const { return display_; }

    // The game asks to end (the player confirmed quitting); the front-end closes.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // App lifecycle: tells every active component (pause, resume, quit).
    void notifyPause(bool paused);
    void notifyQuit();

    // Count of live objects (tests check effects clean up after themselves).
    size_t objectCount() const;
    // Count of component steps run in the last frame (components with their own update()).
    size_t lastUpdateCount() const { return lastUpdates_; }

    // Components that the input system routes to (set by ui/).
    struct InputRouter {
        virtual ~InputRouter() = default;
        virtual void deliver(Engine& e, const PointerEvent& ev) = 0;
        virtual void text(Engine& e, const std::string& text, const std::vector<int>& keys) = 0;
    };
    void setInputRouter(std::unique_ptr<InputRouter> r) { router_ = std::move(r); }

private:
    friend class GameObject;
    friend class Component;

    void componentAttached(Component* c);
    void awaken(Component* c);  // awake(), once
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void resumeRoutine(RoutineEntry& e);
    void reap();
    void doSceneLoad(const std::string& name, bool additive);
    // The update list: every component of every object active in the hierarchy, in tree
    // order, kept as objects change rather than gathered each frame.
    void listInsert(Component* c, Component* before);  // before nullptr: at the end
    void listRemove(Component* c);
    void listComponent(Component* c);  // just attached, last of its object
    Component* firstListedIn(const GameObject& o) const;
    Component* firstListedAfter(const GameObject& o) const;
    Component* lastListedIn(const GameObject& o) const;
    // The last listed component ahead of o's own ones in tree order.
    Component* lastListedBefore(const GameObject& o) const;
    void listed(std::vector<Component*>& out) const;
    void killRoutine(RoutineEntry& r);
    void dropRoutine(RoutineEntry& r);
    void destroyNow(std::unique_ptr<GameObject> obj);
    void destroyComponents(GameObject& o);
    // Objects by name, so a search by name looks at the few objects so named rather than
    // the whole tree: a hash table chained through the objects themselves, so listing an
    // object allocates nothing.
    void indexName(GameObject* o);
    void chainName(GameObject* o);  // into the bucket of its kept hash
    void unindexName(GameObject* o);
    // The named objects a search may answer, in tree order; false when the name is too
    // common for the list to beat a walk of the tree.
    bool named(std::string_view name, bool activeOnly, std::vector<GameObject*>& out) const;

    EngineServices services_;
    OfflineHttp offlineHttp_;
    Random random_;
    float dt_ = 0;
    double time_ = 0;
    uint64_t frame_ = 0;
    size_t lastUpdates_ = 0;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> startQueue_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingRemove_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<RoutineEntry>> newRoutines_;
    std::vector<RoutineEntry*> starting_;  // routines running up to their first co_await
    bool inRoutinePhase_ = false;
    std::map<std::string, ResourceBuilder> resources_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string buildingScene_;
    std::vector<std::string> loadedScenes_;
    struct SceneRequest {
        std::string name;
        bool additive;
        int framesLeft;
    };
    std::vector<SceneRequest> sceneRequests_;
    std::vector<PointerEvent> input_;
    Vec2 pointer_{};
    std::string textInput_;
    std::vector<int> keys_;
    bool quitRequested_ = false;
    DisplayPrefs display_;
    std::unique_ptr<InputRouter> router_;
    Component* listHead_ = nullptr;
    Component* listTail_ = nullptr;
    bool listChanged_ = false;
    std::vector<Component*> updateList_;  // the stepping part of the list at the last step
    std::map<std::string, GameObject::Ref, std::less<>> kept_;
    std::vector<GameObject*> nameBuckets_;
    size_t namedObjects_ = 0;
};

}  // namespace qm
