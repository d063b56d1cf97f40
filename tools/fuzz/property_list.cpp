// Property lists, as the translation table and as a particle file.
// Seeds: Tool*.plist Phase*.plist

#include "engine/storage/property_list.h"

#include "engine/particles/particle_system.h"
#include "fuzz_target.h"
#include "stage.h"

namespace wembleton {

void fuzz(std::string_view bytes) {
    if (const auto list = parsePropertyList(bytes)) {
        for (const Property& entry : list->items()) (*list)[entry.key()][1].asInt();
    }
    if (const auto definition = parseParticleDefinition(bytes)) runBriefly(make<ParticleSystem>(*definition));
}

}  // namespace wembleton
