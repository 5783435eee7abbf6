// SPDX-License-Identifier: GPL-3.0-or-later
#include "globe_world.h"

#include <cmath>
#include <stdexcept>

#include "app/scene_builder.h"

namespace globe_test {

namespace {

// Builds the whole generated scene on a headless backend and drives it for the globe's tests.
// Input helpers hand events to the machine and step frames. What the engine reports comes back
// through the event sink into `records`, which the select functions filter by kind, op and
// starting index. The lookups throw when an object, script or field is absent, so a broken scene
// shows up as a clear message instead of a null access.
engine::Services servicesFor(const WorldOptions& options) {
    engine::Services s;
    s.operatingSystem = options.operatingSystem;
    return s;
}

const engine::Json& field(const engine::Json& fields, const char* key) {
    const engine::Json* value = fields.find(key);
    if (!value) throw std::out_of_range(std::string("record has no field ") + key + ": " + fields.dump());
    return *value;
}

}  // namespace

// The remainder goes to the nearest multiple of 360, so the short way round wins: from 350 to 10
// the difference is -340 and the result 20; from 10 to 350 it is -20.
double turn(double fromYaw, double toYaw) {
    return std::remainder(toYaw - fromYaw, 360.0);
}

// A missing key throws, but a value that is present and not a string reads as an empty string.
std::string Record::text(const char* key) const {
    const std::string* s = field(fields, key).asString();
    return s ? *s : std::string();
}

double Record::number(const char* key) const {
    return field(fields, key).asNumber();
}

// An absent key throws instead of counting as null, so a test can tell the two apart.
bool Record::isNull(const char* key) const {
    return field(fields, key).dump() == "null";
}

engine::Vec3 Record::vec3(const char* key) const {
    const engine::Json::Array* a = field(fields, key).asArray();
    if (!a || a->size() != 3) throw std::out_of_range(std::string("field ") + key + " is not a 3-vector");
    return {static_cast<float>((*a)[0].asNumber()), static_cast<float>((*a)[1].asNumber()),
            static_cast<float>((*a)[2].asNumber())};
}

GlobeWorld::GlobeWorld(WorldOptions options)
    : backend(options.size, kFrame),
      engine(backend, servicesFor(options)),
      machine(engine, backend),
      content(app::generatedContent(1.0)) {
    // The log, the seed and the sink must be in place before buildScene, or whatever the scene
    // logs, draws at random or reports while it is built would escape the test.
    log.attach(engine.log());
    engine.seedRandom(options.seed);
    engine.setEventSink([this](std::string_view ev, const engine::Json& fields) {
        records.push_back({std::string(ev), fields, engine.frame(), engine.clock()});
    });
    app::buildScene(engine, *content, {});
}

GlobeWorld::~GlobeWorld() {
    // The scene goes first: its destruction hooks may still log or report.
    engine.shutdown();
    // The sink captures `this`, and `records` is declared after `engine` and so destroyed before
    // it. Clearing the sink keeps a late event from reaching a dead vector.
    engine.setEventSink({});
}

engine::Object& GlobeWorld::earthObject() const {
    engine::Object* o = engine.scene().findWithTag("Earth");
    if (!o) throw std::runtime_error("the scene has no object tagged Earth");
    return *o;
}

EarthController& GlobeWorld::earth() const {
    auto* script = earthObject().getScript<EarthController>();
    if (!script) throw std::runtime_error("the Earth object has no EarthController");
    return *script;
}

engine::Camera& GlobeWorld::camera() const {
    engine::Camera* c = engine.scene().mainCamera();
    if (!c) throw std::runtime_error("the scene has no main camera");
    return *c;
}

double GlobeWorld::yaw() const {
    const engine::Quat q = earthObject().transform().localRotation();
    // Doubling the half angle can give up to 360 either way, and the remainder folds that back.
    // For y = 0.5 and w = -0.866, atan2 gives 150 degrees, doubled 300, folded -60.
    double degrees = 2.0 * std::atan2(static_cast<double>(q.y), static_cast<double>(q.w)) * 180.0 / M_PI;
    degrees = std::remainder(degrees, 360.0);
    return degrees;
}

void GlobeWorld::click(engine::Vec2 down, engine::Vec2 up) {
    mouseDown(0, down);
    frames(1);
    mouseUp(0, up);
    frames(1);
}

void GlobeWorld::rightPress(engine::Vec2 p) {
    mouseDown(1, p);
    mouseUp(1, p);
    frames(1);
}

void GlobeWorld::tap(engine::Vec2 p) {
    touchDown(0, p);
    frames(1);
    touchUp(0);
    frames(1);
}

// An empty `op` lets every record of the kind through. With an `op` given, a record of that kind
// without an op field makes text() throw.
std::vector<Record> GlobeWorld::select(const std::string& ev, const std::string& op, size_t from) const {
    std::vector<Record> out;
    for (size_t i = from; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.ev != ev) continue;
        if (!op.empty() && r.text("op") != op) continue;
        out.push_back(r);
    }
    return out;
}

std::vector<Record> GlobeWorld::globeEffects(const std::string& op, size_t from) const {
    std::vector<Record> out;
    for (const Record& r : select("effect", op, from))
        if (r.text("owner") == "globe") out.push_back(r);
    return out;
}

int GlobeWorld::errorsContaining(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.lines)
        n += line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos;
    return n;
}

}  // namespace globe_test
