#include "app/ProductLinks.h"

#include <QCoreApplication>

namespace tessaro {

QString exclusivityNotice()
{
    return QCoreApplication::translate("tessaro::Product",
                                       "Velmora Teams is exclusive to teams on Linux. It requires a 64-bit processor "
                                       "with AVX2 or a 64-bit ARM processor, and On-device AI. It doesn't work on "
                                       "Windows.");
}

QString aiNotice()
{
    return QCoreApplication::translate("tessaro::Product",
                                       "AI runs only on your team's computers. Our cloud stores your data encrypted "
                                       "and never processes it with AI.");
}

} // namespace tessaro
