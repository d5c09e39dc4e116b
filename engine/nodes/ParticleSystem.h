#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/drawing/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/drawing/Texture.h"
#include "engine/base/Value.h"

namespace engine {

// A gravity emitter built from a particle plist: particles are born at the node's position
// (± the position variance) with a life, a direction and a speed, fall with gravity and turn
// from their start size, colour and rotation to their end ones. The plist's source position
// becomes the node's position. Emission rate = maxParticles / particleLifespan per second;
// emission stops after "duration" seconds (-1: never). Once stopped and empty the system
// removes itself from its parent unless told otherwise. Particles move in the node's space.
class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life = 0;       // seconds left
        float lifespan = 0;   // seconds in all
        float startSize = 0, endSize = 0;
        float startRotation = 0, endRotation = 0;
        float startColor[4] = {}, endColor[4] = {};  // 0..1
        float size = 0;
        float rotation = 0;
        Color4B color;
    };

    // The file is looked up through FileUtils; its texture is the file named by
    // "textureFileName" beside it (an untextured square per particle when it is missing).
    static ParticleSystem* create(const std::string& plist);
    // From a dictionary already read; `folder` is where its texture file lies ("" for the
    // search paths).
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary, const std::string& folder);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // The most particles a system holds, whatever its file asks for.
    static constexpr int kMaxParticles = 5000;
    int getTotalParticles() const { return _maxParticles; }
    float getEmissionRate() const { return _emissionRate; }
    float getDuration() const { return _duration; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    Texture* getTexture() const { return _texture.get(); }
    const BlendFunc& getBlendFunc() const { return _blend; }
    const std::string& getFileName() const { return _fileName; }
    // Particles follow their own generator, so confetti leaves the game's draws alone.
    void seed(unsigned int value) { _random.seed(value); }

protected:
    ParticleSystem() = default;
    bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);

private:
    void emit();
    float vary(float base, float variance);

    std::vector<Particle> _particles;
    int _maxParticles = 0;
    float _duration = -1;
    float _life = 1, _lifeVariance = 0;
    float _angle = 0, _angleVariance = 0;
    float _speed = 0, _speedVariance = 0;
    Vec2 _gravity;
    Vec2 _positionVariance;
    float _startSize = 0, _startSizeVariance = 0, _endSize = -1, _endSizeVariance = 0;
    float _startColor[4] = {}, _startColorVariance[4] = {}, _endColor[4] = {}, _endColorVariance[4] = {};
    float _startRotation = 0, _startRotationVariance = 0, _endRotation = 0, _endRotationVariance = 0;
    float _emissionRate = 0;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = true;
    bool _autoRemove = true;
    BlendFunc _blend = BlendFunc::alphaNonPremultiplied();
    RefPtr<Texture> _texture;
    std::string _fileName;
    std::mt19937 _random{12345};
};

}  // namespace engine
