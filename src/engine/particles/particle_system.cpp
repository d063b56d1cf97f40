/*
 * Simulates a stream of particles in fixed arrays of plain values and draws them as tinted
 * pictures. An update moves the living particles, erases those whose life is over and then emits
 * new ones, so the dead make room under the count first. A particle stores its motion and the
 * values drawn at its birth; its present size, colour and turn are worked out from its age when
 * looks are asked for. Positions are offsets from the birthplace, which is kept in world space and
 * added back for free particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSwaysPerSecond = 0.6f;
constexpr float kTwinklesPerSecond = 3;
/// Seen edge-on, tumbling paper still shows this share of its height.
constexpr float kThinnestTumble = 0.15f;
constexpr float kHeadStartStep = 1.0f / 20;

/// Not the game's generator: one sparkle more must not change what the game deals next.
float between(float low, float high) {
    static Random random;
    return random.nextFloat(low, high);
}

// Needs a count of at least 1, as 0 would give -1. The cap catches a draw that lands on the upper
// bound itself.
int anyBelow(int count) {
    return std::min(count - 1, static_cast<int>(between(0, static_cast<float>(count))));
}

float pick(Varying number) {
    return number.value + between(-number.spread, number.spread);
}

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Gravity is a direction, so the map's translation must not move it.
Vec2 withoutShift(const Affine& map, Vec2 vector) {
    return {map.a * vector.x + map.c * vector.y, map.b * vector.x + map.d * vector.y};
}

// Adding a half before the cut rounds to nearest: 50.2 becomes 50 and 50.6 becomes 51.
std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

Color multiply(Color a, Color b) {
    const auto channel = [](float x, float y) { return toChannel(x * y / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color blend(Color from, Color to, float share) {
    const auto channel = [share](float x, float y) { return toChannel(mix(x, y, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Rises from 0 to 1 over `length`.
float ramp(float at, float length) {
    // A length of 0 gives 1 at once and never divides.
    return at < length ? at / length : 1;
}

// The inverse cancels the system's turn, and the length is then restored so that its scale doesn't
// change the pull: at scale 2, a gravity of 100 comes back as 50 and is stretched to 100 again.
Vec2 localGravity(const ParticleDefinition& definition, const Affine& toWorld) {
    if (!definition.uprightGravity) return definition.gravity;
    const Vec2 turned = withoutShift(toWorld.inverse().value_or(Affine{}), definition.gravity);
    const float length = turned.length();
    return length > 0 ? turned * (definition.gravity.length() / length) : definition.gravity;
}

/// At least one, though it may be empty.
std::vector<Picture> cutShapes(const ParticleDefinition& definition) {
    // An empty picture is still returned as one shape, because draw reads the first entry and
    // newParticle picks an index among them.
    const Picture row = loadPicture(definition.texture);
    if (row.isEmpty() || definition.shapes <= 1) return {row};
    const float width = row.size().width / static_cast<float>(definition.shapes);
    std::vector<Picture> shapes;
    shapes.reserve(definition.shapes);
    for (int i = 0; i < definition.shapes; ++i) {
        shapes.push_back(row.part({static_cast<float>(i) * width, 0, width, row.size().height}));
    }
    return shapes;
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleDefinition{}) {
    // The delegated constructor has already started the emission. A count of 0 keeps even a later
    // restart from emitting.
    definition_.count = 0;
    stop();
}

ParticleSystem::ParticleSystem(ParticleDefinition definition)
    : definition_(std::move(definition)), shapes_(cutShapes(definition_)) {
    restart();
    setUpdating(true);
}

void ParticleSystem::stop() {
    noteChange();
    emitting_ = false;
}

void ParticleSystem::restart() {
    noteChange();
    particles_.clear();
    elapsed_ = 0;
    // The first particle comes at once, however slow the rate.
    owed_ = 1;
    emitting_ = true;
    started_ = false;
}

void ParticleSystem::setColor(Color color) {
    noteChange();
    definition_.startColor = color;
    definition_.endColor = color;
}

void ParticleSystem::update(float seconds) {
    if (emitting_ || !particles_.empty()) {
        const Affine toWorld = toWorldTransform();
        // The head start waits for the first update, because it needs the system's place in the
        // world. It runs in whole steps, so 0.12 seconds takes three steps of 0.05.
        if (!started_) {
            started_ = true;
            for (float left = definition_.headStart; left > 0; left -= kHeadStartStep) {
                advance(kHeadStartStep, toWorld);
            }
        }
        advance(seconds, toWorld);
    }
    if (removesItself_ && started_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::advance(float seconds, const Affine& toWorld) {
    const Vec2 pull = localGravity(definition_, toWorld) * seconds;
    // Exponential loss makes drag independent of the step length: two half steps keep the same
    // share of speed as one whole step.
    const float speedKept = std::exp(-definition_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * speedKept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds, toWorld.apply(Vec2{}));
}

void ParticleSystem::emit(float seconds, Vec2 birthplace) {
    const int most = std::clamp(definition_.count, 0, ParticleDefinition::kMaxCount);
    const bool endless = definition_.duration < 0;
    // The rate is the count over this period. With 30 particles, a life of 1 and steps of 1/60,
    // each step owes 0.5, which is a birth every second step. A duration of 0 owes the whole count
    // at once, without dividing by 0, and the emission stops in the same step.
    const float period =
        endless ? definition_.life.value : std::min(definition_.life.value, definition_.duration);
    owed_ += static_cast<float>(most) * (period > seconds ? seconds / period : 1);

    for (; owed_ >= 1 && particleCount() < most; owed_ -= 1) {
        Particle particle = newParticle(birthplace);
        // Born at any moment of the step, or a fast stream would fall in beads.
        particle.position += particle.velocity * between(0, seconds);
        particles_.push_back(particle);
    }
    // While the system is full the debt would pile up and burst out later, so at most one particle
    // is carried over.
    owed_ = std::min(owed_, 1.0f);

    elapsed_ += seconds;
    if (!endless && elapsed_ >= definition_.duration) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleDefinition& from = definition_;
    // The square root spreads births evenly over the area. Without it they would crowd the centre:
    // half the radius holds a quarter of the circle, and a draw of 0.25 gives just that 0.5.
    const Vec2 inCircle = direction(between(0, kTurn)) * std::sqrt(between(0, 1));
    const Vec2 heading = direction(toRadians(pick(from.angle)));
    const float size = pick(from.startSize);
    // With a start size of 32, a particle that draws 48 has a build of 1.5, so an end size of 32
    // becomes 48.
    const float build = from.startSize.value > 0 ? size / from.startSize.value : 1;
    const Color own =
        from.colors.empty() ? kWhite : from.colors[anyBelow(static_cast<int>(from.colors.size()))];
    // The lower limit on life keeps lookOf from dividing by 0.
    return {
        .birthplace = birthplace,
        .position = {inCircle.x * from.area.x, inCircle.y * from.area.y},
        .velocity = heading * pick(from.speed),
        .life = std::max(pick(from.life), 0.001f),
        .startSize = std::max(size, 0.0f),
        .endSize = std::max(from.endSize * build, 0.0f),
        .rotation = pick(from.rotation),
        .spin = pick(from.spin),
        .phase = between(0, kTurn),
        .tempo = between(0.7f, 1.3f),
        .startColor = multiply(from.startColor, own),
        .endColor = multiply(from.endColor, own),
        .shape = anyBelow(static_cast<int>(shapes_.size())),
    };
}

ParticleSystem::Look ParticleSystem::lookOf(const Particle& particle) const {
    const ParticleDefinition& from = definition_;
    const float lived = particle.age / particle.life;
    const auto wave = [&](float perSecond) {
        return std::sin(particle.phase + kTurn * perSecond * particle.tempo * particle.age);
    };

    Look look{particle.position,
              {},
              particle.rotation + particle.spin * particle.age,
              blend(particle.startColor, particle.endColor, lived),
              particle.shape};
    const float width =
        mix(particle.startSize, particle.endSize, lived) * (1 + from.twinkle * wave(kTwinklesPerSecond));
    look.size = {width, width};
    // The random phase would put a newborn off its birthplace, so the sway grows from 0 over its
    // first half swing, about 0.83 seconds.
    look.position.x += from.sway * wave(kSwaysPerSecond) * ramp(particle.age, 1 / kSwaysPerSecond / 2);
    if (from.tumble != 0) look.size.y *= mix(kThinnestTumble, 1, std::abs(wave(from.tumble)));
    // With x before y the angle runs clockwise from up, as node rotation does: moving right gives
    // 90. Sway is no part of the velocity and doesn't turn the picture.
    if (from.facesMotion) look.rotation += toDegrees(std::atan2(particle.velocity.x, particle.velocity.y));
    // With a fade-in of 0.2, a particle that has lived 0.1 of its life shows half its alpha.
    look.color.a = toChannel(look.color.a * ramp(lived, from.fadeIn) * ramp(1 - lived, from.fadeOut));
    return look;
}

std::vector<ParticleSystem::Look> ParticleSystem::looks() const {
    // Cancels the system's movement since the birth: born with the system at x 100 and seen with
    // it at 130, unturned and unscaled, a particle is shifted by -30. Without an inverse, free
    // particles are shown like grouped ones.
    const std::optional<Affine> fromWorld = grouped_ ? std::nullopt : toWorldTransform().inverse();
    std::vector<Look> all;
    all.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        all.push_back(lookOf(particle));
        if (fromWorld) all.back().position += fromWorld->apply(particle.birthplace);
    }
    return all;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toTarget) {
    const Size cell = shapes_.front().size();
    if (particles_.empty() || cell.width <= 0) return;
    // The box is one wide and keeps the cell's proportions: a 40 by 20 cell becomes 1 by 0.5, and
    // a look size of 32 draws it 32 by 16.
    const Rect box = Rect::around({}, cell * (1 / cell.width));
    const Paint own = paintOf(*this, definition_.additive ? Blend::Additive : Blend::Normal);
    for (const Look& look : looks()) {
        const Affine placed = toTarget * Affine::placing(look.position, look.rotation, look.size);
        renderer.drawPicture(shapes_[look.shape], box, placed, {multiply(look.color, own.color), own.blend});
    }
}

}  // namespace engine
