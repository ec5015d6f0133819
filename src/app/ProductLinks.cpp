#include "app/ProductLinks.h"

#include <QCoreApplication>

namespace tessaro {

QString exclusivityNotice()
{
    return QCoreApplication::translate("tessaro::Product",
                                       "Velmora Teams is for teams on Linux. It requires a 64-bit processor with AVX2 "
                                       "or a 64-bit ARM processor, and On-device AI.");
}

QString aiNotice()
{
    // There is no cloud service on Linux: the meetings stay on the computers that recorded them.
    return QCoreApplication::translate("tessaro::Product",
                                       "AI runs only on your team's computers, never on a server.");
}

} // namespace tessaro
