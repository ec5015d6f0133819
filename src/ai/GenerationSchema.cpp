#include "ai/GenerationSchema.h"

namespace tessaro {

const GenerationSchema::Property* GenerationSchema::property(QStringView name) const
{
    for (const auto& candidate : properties) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

} // namespace tessaro
