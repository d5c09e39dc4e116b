/*
 * Runs a particle effect described by a property list. Loading turns the dictionary into base
 * values with variances, emit rolls one particle from them, update creates, ages and removes
 * particles, and draw batches them into triangles. Particle positions are relative to the node, so
 * live particles move with it. Entering the scene schedules update, which unschedules itself once
 * emission has stopped and the last particle has died; resetSystem starts it again.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/drawing/src/Quad.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/drawing/TextureCache.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {

float number(const ValueMap& map, const char* key, float fallback = 0) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// Out of range (or not a number) reads as One, as any unknown enum does.
int glEnum(float value) { return value >= 0 && value <= 0xFFFF ? static_cast<int>(value) : 1; }

// Clamps first, so the cast cannot wrap: 0.5 gives 127.5, rounded to 128, and 1.7 gives 255.
uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

constexpr float kPi = 3.14159265358979f;

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    if (path.empty()) return nullptr;
    Value dictionary;
    if (Plist::readFile(path, dictionary) != Plist::ReadResult::Ok || dictionary.getType() != Value::Type::Map) {
        return nullptr;
    }
    // Keeps the folder with its slash, so "fx/fire.plist" yields "fx/" and a bare name yields
    // nothing. Textures are looked up against it.
    const auto slash = plist.find_last_of('/');
    ParticleSystem* system =
        createWithDictionary(dictionary.asValueMap(), slash == std::string::npos ? "" : plist.substr(0, slash + 1));
    if (system != nullptr) system->_fileName = plist;
    return system;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary, const std::string& folder) {
    auto* system = new ParticleSystem();
    if (!system->initWithDictionary(dictionary, folder)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& folder) {
    if (!Node::init()) return false;
    // A file may ask for any number; the game's effects use a few hundred.
    _maxParticles = static_cast<int>(std::clamp(number(d, "maxParticles"), 0.0f, static_cast<float>(kMaxParticles)));
    // The default of -1 means no time limit, since update compares the elapsed time only when the
    // duration is not negative.
    _duration = number(d, "duration", -1);
    _life = number(d, "particleLifespan", 1);
    _lifeVariance = number(d, "particleLifespanVariance");
    _angle = number(d, "angle");
    _angleVariance = number(d, "angleVariance");
    _speed = number(d, "speed");
    _speedVariance = number(d, "speedVariance");
    _gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    setPosition(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    _positionVariance = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    _startSize = number(d, "startParticleSize");
    _startSizeVariance = number(d, "startParticleSizeVariance");
    // A negative end size tells emit to keep the particle at its starting size.
    _endSize = number(d, "finishParticleSize", -1);
    _endSizeVariance = number(d, "finishParticleSizeVariance");
    static const char* const channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int c = 0; c < 4; ++c) {
        const std::string name = channels[c];
        _startColor[c] = number(d, ("startColor" + name).c_str());
        _startColorVariance[c] = number(d, ("startColorVariance" + name).c_str());
        _endColor[c] = number(d, ("finishColor" + name).c_str());
        _endColorVariance[c] = number(d, ("finishColorVariance" + name).c_str());
    }
    _startRotation = number(d, "rotationStart");
    _startRotationVariance = number(d, "rotationStartVariance");
    _endRotation = number(d, "rotationEnd");
    _endRotationVariance = number(d, "rotationEndVariance");
    _blend = BlendFunc{BlendFunc::factorFromGL(glEnum(number(d, "blendFuncSource", 770))),
                       BlendFunc::factorFromGL(glEnum(number(d, "blendFuncDestination", 771)))};
    // Spreads a full set over one average lifetime: 100 particles living 2 seconds gives 50 a
    // second. A lifespan of zero or less gives rate 0, and nothing is emitted.
    _emissionRate = _life > 0 ? _maxParticles / _life : 0;
    if (auto found = d.find("textureFileName"); found != d.end()) {
        const std::string name = found->second.asString();
        Texture* texture = TextureCache::getInstance()->addImage(folder + name);
        // Tries the name beside the property list first, then as written. If both fail, the system
        // still loads and draws without a texture.
        if (texture == nullptr) texture = TextureCache::getInstance()->addImage(name);
        _texture = texture;
    }
    _particles.reserve(static_cast<size_t>(_maxParticles));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Picks evenly around the base: 10 with variance 2 falls between 8 and 12. Each call advances
// _random, so reordering the calls in emit changes what a given random state produces.
float ParticleSystem::vary(float base, float variance) {
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return base + variance * spread(_random);
}

void ParticleSystem::emit() {
    Particle p;
    p.lifespan = p.life = std::max(0.0f, vary(_life, _lifeVariance));
    // Particles with no lifetime are dropped here, so update divides by a positive lifespan.
    if (p.life <= 0) return;
    p.position = Vec2(vary(0, _positionVariance.x), vary(0, _positionVariance.y));
    // The angles are in degrees, counted from the positive x axis.
    const float angle = vary(_angle, _angleVariance) * kPi / 180;
    const float speed = vary(_speed, _speedVariance);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.startSize = std::max(0.0f, vary(_startSize, _startSizeVariance));
    p.endSize = _endSize < 0 ? p.startSize : std::max(0.0f, vary(_endSize, _endSizeVariance));
    p.startRotation = vary(_startRotation, _startRotationVariance);
    p.endRotation = vary(_endRotation, _endRotationVariance);
    for (int c = 0; c < 4; ++c) {
        // Clamped at both ends, so the values blended between them stay within 0 to 1 as well.
        p.startColor[c] = std::clamp(vary(_startColor[c], _startColorVariance[c]), 0.0f, 1.0f);
        p.endColor[c] = std::clamp(vary(_endColor[c], _endColorVariance[c]), 0.0f, 1.0f);
    }
    p.size = p.startSize;
    p.rotation = p.startRotation;
    p.color = Color4B(channel(p.startColor[0]), channel(p.startColor[1]), channel(p.startColor[2]), channel(p.startColor[3]));
    _particles.push_back(p);
}

// Emission comes before ageing, so new particles also advance by the full dt in the frame that
// creates them.
void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0) {
        _emitCounter += dt;
        const float interval = 1.0f / _emissionRate;
        // Each whole interval the counter has passed emits one, never more than there is room
        // for, however short the file makes the interval.
        const double due =
            interval > 0 ? std::ceil(static_cast<double>(_emitCounter) / interval) - 1 : double{kMaxParticles};
        // With interval 0.02 and counter 0.05, the ratio 2.5 rounds up to 3, less 1 makes 2 due,
        // and 0.01 stays in the counter.
        if (due >= 1) {
            const int room = _maxParticles - static_cast<int>(_particles.size());
            // Compared as double before the cast, because a tiny interval can make due too large
            // for an int.
            const int count = due < room ? static_cast<int>(due) : room;
            for (int i = 0; i < count; ++i) emit();
            // Subtracts everything due, not just what was emitted. Particles refused for lack of
            // room are therefore lost instead of bursting out later.
            _emitCounter = std::max(0.0f, static_cast<float>(_emitCounter - due * interval));
        }
        _elapsed += dt;
        // Ends emission only; particles already alive play out. A duration of 0 stops after the
        // first update.
        if (_duration >= 0 && _elapsed >= _duration) stopSystem();
    }
    for (auto& p : _particles) {
        p.life -= dt;
        // Velocity changes before position, so gravity already acts on this frame's movement.
        p.velocity += _gravity * dt;
        p.position += p.velocity * dt;
        // Progress from birth to death: a lifespan of 2 with 1.5 left gives 0.25, so a size going
        // from 10 to 20 stands at 12.5.
        const float t = p.lifespan > 0 ? std::clamp(1 - p.life / p.lifespan, 0.0f, 1.0f) : 1;
        p.size = p.startSize + (p.endSize - p.startSize) * t;
        p.rotation = p.startRotation + (p.endRotation - p.startRotation) * t;
        float c[4];
        for (int k = 0; k < 4; ++k) c[k] = p.startColor[k] + (p.endColor[k] - p.startColor[k]) * t;
        p.color = Color4B(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
    }
    // Checked before the dead are erased, so the frame in which the last particle vanishes is
    // still redrawn.
    if (!_particles.empty()) RedrawFlag::mark();
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.life <= 0; }),
                     _particles.end());
    if (!_active && _particles.empty()) {
        // A spent system waits for a reset without asking for frames.
        unscheduleUpdate();
        // Removal is handed to an action because calling removeFromParent here could destroy the
        // object during its own update.
        if (_autoRemove && getParent() != nullptr) runAction(RemoveSelf::create());
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
    if (_particles.empty()) return;
    const Quad::TexCoords uv = _texture ? Quad::texCoords(*_texture, Rect(Vec2(), _texture->getContentSizeInPixels()))
                                        : Quad::TexCoords{};
    const uint8_t opacity = getDisplayedOpacity();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    auto flush = [&] {
        if (!vertices.empty()) renderer.drawTriangles(_texture.get(), vertices.data(), vertices.size(), indices.data(),
                                                      indices.size(), _blend);
        vertices.clear();
        indices.clear();
    };
    for (const auto& p : _particles) {
        // Indices are 16-bit. A batch holds at most 65532 vertices, or 16383 quads, so the highest
        // index is 65531 and base + 3 cannot wrap.
        if (vertices.size() + 4 > 65532) flush();
        const float half = p.size / 2;
        // Turns the quad about its own centre, moves it to the particle's place, then applies the
        // node's transform. Rotating after the move would swing it around the emitter.
        const AffineTransform placed =
            AffineTransform::rotationClockwise(p.rotation).then(AffineTransform::translation(p.position.x, p.position.y)).then(world);
        Color4B color = p.color;
        color.a = static_cast<uint8_t>(color.a * opacity / 255);
        Vertex corners[4];
        Quad::build(corners, placed, Rect(-half, -half, p.size, p.size), uv, color);
        const auto base = static_cast<uint16_t>(vertices.size());
        vertices.insert(vertices.end(), corners, corners + 4);
        // Two triangles, 0-1-2 and 2-1-3, share the edge between corners 1 and 2.
        indices.insert(indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                                       static_cast<uint16_t>(base + 3)});
    }
    // Sends the last, partly filled batch.
    flush();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0;
}

// Discards live particles and restarts the clock. A spent system has unscheduled its update, so it
// is scheduled again here; outside a running scene, onEnter does that.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
    RedrawFlag::mark();
    if (isRunning()) scheduleUpdate();
}

}  // namespace engine
