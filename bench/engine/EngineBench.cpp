// Engine hot paths, each against a baseline measured in the same run.

#include "platform/engine/Behaviour.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routines.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/testing/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations so the event benchmark can show that a raise allocates nothing.
static std::atomic<long long> allocations{0};
// Replaces the global allocator for the whole program, so the count also takes in what the engine,
// the standard library and the benchmark library allocate. It means something only as a difference
// between two readings, as EventRaise uses it.
void* operator new(std::size_t n) {
    ++allocations;
    // malloc(0) may return null, which would be taken here for running out of memory, so a request
    // for zero bytes asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this form when it knows the object's size. It has to be replaced along
// with the other so that the two stay matched.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

// Three behaviour classes doing the same small piece of work.
struct Mover : Behaviour {
    float x = 0, speed = 1;
    void update() override { x += speed * 0.016f; }
};
struct Spinner : Behaviour {
    float x = 0, speed = 2;
    void update() override { x += speed * 0.016f; }
};
struct Bobber : Behaviour {
    float x = 0, speed = 3;
    void update() override { x += speed * 0.016f; }
};
struct PlainWork {
    float x = 0, speed = 1;
};

// Holds `count` behaviours spread over objects of up to four each. The pointers are in creation
// order and do not own anything: the components belong to the world, so they are usable only while
// the fixture lives.
struct UpdateFixture {
    engine::testing::World world;
    std::vector<Behaviour*> behaviours;
    explicit UpdateFixture(long long count) {
        const int perObject = 4;
        for (long long i = 0; i < count; i += perObject) {
            GameObject& g = world.create("o");
            // The second test cuts the last object short when the count is no multiple of four: a
            // count of 10 makes objects at i = 0, 4 and 8, and the last gets two behaviours.
            for (int k = 0; k < perObject && i + k < count; ++k) {
                Behaviour* b = nullptr;
                // The running index picks the class, not the place within the object, so classes
                // keep alternating across objects. The first object gets Mover, Spinner, Bobber,
                // Mover; the second starts at 4 % 3 = 1, a Spinner. Neighbouring virtual calls
                // thus never have the same target.
                switch ((i + k) % 3) {
                case 0:
                    b = &g.addComponent<Mover>();
                    break;
                case 1:
                    b = &g.addComponent<Spinner>();
                    break;
                default:
                    b = &g.addComponent<Bobber>();
                    break;
                }
                behaviours.push_back(b);
            }
        }
        world.step(); // start everything
    }
};

// The engine's update phase alone: every live behaviour of the update list.
void UpdateDispatch(benchmark::State& state) {
    UpdateFixture f(state.range(0));
    auto& engine = f.world.engine();
    for (auto _ : state) {
        engine.runUpdatePhaseForBenchmark();
        // Makes the compiler assume all memory is read here, so the writes to x cannot be dropped
        // as unused.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // kIsRate divides the total by the measured seconds and kInvert turns the result over, giving
    // seconds per behaviour. 100 iterations over 10,000 behaviours in 0.01 s are 100,000,000 a
    // second, inverted 10 ns.
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Baseline: the same objects' update called through a plain contiguous array of pointers.
void UpdateBaselinePointerArray(benchmark::State& state) {
    UpdateFixture f(state.range(0));
    for (auto _ : state) {
        // Follows creation order, so the class changes at each step and the virtual call is as
        // hard to predict as the fixture makes it.
        for (Behaviour* b : f.behaviours)
            b->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// One real call per item: kept out of line so the loop cannot be folded into vector arithmetic.
[[gnu::noinline]] void advance(PlainWork& w) {
    w.x += w.speed * 0.016f;
    benchmark::ClobberMemory();
}

// Baseline: a flat loop over a contiguous array of plain structs making one direct, non-inlined call
// per item: the floor for any per-object callback.
void UpdateBaselinePlainStructs(benchmark::State& state) {
    std::vector<PlainWork> work(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (PlainWork& w : work)
            advance(w);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

BENCHMARK(UpdateDispatch)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateBaselinePointerArray)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateBaselinePlainStructs)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

struct Handler {
    int hits = 0;
    void on(int v) { hits += v; }
};

// The event is given the handlers' addresses, so the vector gets its full size first and must not
// grow afterwards: a reallocation would leave the event with dangling pointers.
void EventRaise(benchmark::State& state) {
    Event<int> e;
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    for (auto& h : handlers)
        e.add<&Handler::on>(&h);
    // Read after the handlers are added, so what subscribing allocates is left out of the figure.
    long long before = allocations.load();
    for (auto _ : state) {
        e.raise(1);
        benchmark::ClobberMemory();
    }
    // The right side of an assignment is evaluated first, so the entry that `counters` allocates
    // for this name is not counted. One allocation in each raise would show as 1.
    state.counters["allocations_per_raise"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10);

// Baseline: direct calls of the same handlers.
void EventBaselineDirectCalls(benchmark::State& state) {
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& h : handlers)
            h.on(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EventBaselineDirectCalls)->Arg(1)->Arg(10);

struct Looper : Behaviour {
    long long turns = 0;
    // Never finishes: each resume adds one turn and suspends again. As a member coroutine its
    // frame keeps `this`, so the behaviour has to outlive the frame.
    Routine Loop() {
        while (true) {
            ++turns;
            co_await NextFrame{};
        }
    }
};

void RoutineResume(benchmark::State& state) {
    engine::testing::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& l = world.create("l").addComponent<Looper>();
        l.startRoutine(l.Loop());
    }
    world.step();
    for (auto _ : state) {
        // Only these two calls are timed, in place of a whole step(): the clock moves on by one
        // frame, then the routines waiting for it are run.
        world.engine().time().beginFrame(0.016f);
        world.engine().routines().runFramePhase();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(RoutineResume)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Baseline: resuming the same kind of coroutine frames by hand, with no scheduling.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body does not start when the coroutine is called; the first resume() runs it up to
        // its first co_await.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle with no destructor behind it: copying it out and dropping the BareTask is
    // fine, but whoever keeps the handle must call destroy().
    std::coroutine_handle<promise_type> h;
};
// The frame stores the reference, not the number, so the counter must live as long as the frame
// does.
BareTask bareLoop(long long& turns) {
    while (true) {
        ++turns;
        co_await std::suspend_always{};
    }
}
void RoutineBaselineBareResume(benchmark::State& state) {
    // The same behaviours' counters, so both sides touch the same memory for the work itself.
    engine::testing::World world;
    // Equal to the larger size of RoutineResume, which is the one to compare with.
    const int count = 10'000;
    std::vector<Looper*> loopers;
    for (int i = 0; i < count; ++i)
        loopers.push_back(&world.create("l").addComponent<Looper>());
    std::vector<std::coroutine_handle<BareTask::promise_type>> handles;
    for (Looper* l : loopers)
        handles.push_back(bareLoop(l->turns).h);
    for (auto _ : state)
        for (auto h : handles)
            h.resume();
    // The loops never end, so their frames would leak if not destroyed here. Destroying is allowed
    // because each one is suspended, and the world with the counters is still alive.
    for (auto h : handles)
        h.destroy();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(RoutineBaselineBareResume)->Unit(benchmark::kMicrosecond);

struct Caller : Behaviour {
    long long calls = 0;
    void Tick() { ++calls; }
    // DelayedCallDispatch reaches the method through this string, so it must stay the same as the
    // one passed to invoke().
    static void describe(TypeBuilder<Caller>& t) { t.method("Tick", &Caller::Tick); }
};

// A delayed call as the game makes it: invoke("Tick", 0) by name (the method looked up then), and
// its dispatch when due. Both are on the clock.
void DelayedCallDispatch(benchmark::State& state) {
    engine::testing::World world;
    registerType<Caller>("BenchCaller");
    auto& c = world.create("c").addComponent<Caller>();
    DelayedCalls& calls = world.engine().delayedCalls();
    const int batch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            c.invoke("Tick", 0);
        // The world's clock stands still inside the loop, so the time passed in is one second
        // ahead of it: calls queued with a delay of 0 are then past due.
        calls.runDue(world.engine().time().time() + 1.0);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["ns_per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations() * batch),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(DelayedCallDispatch)->Unit(benchmark::kMicrosecond);

// Baseline: queueing the same call as a std::function and running the queue, as a hand-written
// callback list would.
void DelayedCallBaselineFunction(benchmark::State& state) {
    engine::testing::World world;
    auto& c = world.create("c").addComponent<Caller>();
    std::vector<std::function<void()>> queue;
    // Together with clear(), which keeps the capacity, this leaves the vector's own growth out of
    // the timing; each iteration queues exactly 1,000 calls.
    queue.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            queue.emplace_back([&c] { c.Tick(); });
        for (auto& f : queue)
            f();
        queue.clear();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations() * 1000),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(DelayedCallBaselineFunction)->Unit(benchmark::kMicrosecond);

struct Part : Behaviour {
    float a = 0;
    int b = 0;
    std::string c;
    Ref<GameObject> link;
    void start() override { a += 1; }
    // The names are the keys that generatedScene writes for each component, so the two have to
    // change together.
    static void describe(TypeBuilder<Part>& t) {
        t.field("a", &Part::a).field("b", &Part::b).field("c", &Part::c).field("link", &Part::link);
    }
};

// Writes the scene as JSON text. Each component's link names "o0", the first object, so the
// reference has a target whenever there is at least one object. With 2,000 objects of 5 components
// the text describes 10,000 components.
std::string generatedScene(int objects, int components) {
    std::string s = R"({ "format": 1, "objects": [)";
    for (int i = 0; i < objects; ++i) {
        // The comma goes before every item but the first, since JSON allows none after the last.
        s += i ? "," : "";
        // The raw string stops right after the letter o, the number is added, and the next piece
        // closes the quote: "o0", "o1" and so on.
        s += R"({ "name": "o)" + std::to_string(i) + R"(", "position": [1, 2, 3], "components": [)";
        for (int k = 0; k < components; ++k) {
            s += k ? "," : "";
            s += R"({ "type": "BenchPart", "a": 1.5, "b": 3, "c": "x", "link": "o0" })";
        }
        s += "] }";
    }
    return s + "] }";
}

void SceneLoad(benchmark::State& state) {
    // The scene text refers to the type by this name, so it is registered before any text is
    // loaded.
    registerType<Part>("BenchPart");
    std::string text = generatedScene(2000, 5);
    engine::testing::World world;
    for (auto _ : state) {
        std::string error;
        auto data = SceneLoader::parse(text, "bench", error);
        // Ownership of the parsed data passes into validate() and comes back as its result, which
        // is what goes into the engine.
        data = SceneLoader::validate(std::move(data), world.engine().assets(), error);
        SceneLoader::replaceActive(world.engine(), *data, -1);
        world.step(); // start
        benchmark::DoNotOptimize(world.scene().objectCount());
    }
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMillisecond);

// The share of reading the text alone.
void SceneLoadParseOnly(benchmark::State& state) {
    std::string text = generatedScene(2000, 5);
    for (auto _ : state) {
        std::string error;
        auto data = SceneLoader::parse(text, "bench", error);
        // The parsed data is destroyed at the end of each pass, so freeing it is part of the time
        // measured.
        benchmark::DoNotOptimize(data.get());
    }
}
BENCHMARK(SceneLoadParseOnly)->Unit(benchmark::kMillisecond);

// Baseline: the same objects and components made in code, started, with no file to read.
void SceneLoadBaselineInCode(benchmark::State& state) {
    engine::testing::World world;
    for (auto _ : state) {
        Scene& scene = world.engine().createScene("code");
        GameObject* first = nullptr;
        for (int i = 0; i < 2000; ++i) {
            GameObject& g = scene.createObject("o" + std::to_string(i));
            // Remembers object "o0", so each link has the same target as in the generated text,
            // the first object's own parts included.
            if (!first) first = &g;
            g.transform().setLocalPosition({1, 2, 3});
            for (int k = 0; k < 5; ++k) {
                auto& p = g.addComponent<Part>();
                p.a = 1.5f;
                p.b = 3;
                p.c = "x";
                p.link = Ref<GameObject>(first);
            }
        }
        world.step();
    }
}
BENCHMARK(SceneLoadBaselineInCode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
