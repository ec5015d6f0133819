#include "ai/internal/MarkedMomentPatterns.h"

namespace tessaro::MarkedMomentPatterns {

using namespace Qt::StringLiterals;

namespace {
const QString kNumberToken = uR"(\d+(?:[.,:\/\-]\d+)*)"_s;
const QString kTimeStamp = uR"(\d{1,2}(?::\d{2}){1,2})"_s;
} // namespace

const std::vector<Source>& sources()
{
    static const std::vector<Source> all{{u"numberToken"_s, kNumberToken}, {u"timeStamp"_s, kTimeStamp}};
    return all;
}

const IcuRegex& numberToken()
{
    static const IcuRegex regex = IcuRegex::fixed(kNumberToken);
    return regex;
}

const IcuRegex& timeStamp()
{
    static const IcuRegex regex = IcuRegex::fixed(kTimeStamp);
    return regex;
}

} // namespace tessaro::MarkedMomentPatterns
