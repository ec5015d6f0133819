#include "ai/internal/MarkedMomentPatterns.h"

namespace tessaro::MarkedMomentPatterns {

using namespace Qt::StringLiterals;

namespace {
const QString kNumberToken = uR"(\d+(?:[.,:\/\-]\d+)*)"_s;
} // namespace

const std::vector<Source>& sources()
{
    static const std::vector<Source> all{{u"numberToken"_s, kNumberToken}};
    return all;
}

const IcuRegex& numberToken()
{
    static const IcuRegex regex = IcuRegex::fixed(kNumberToken);
    return regex;
}

} // namespace tessaro::MarkedMomentPatterns
