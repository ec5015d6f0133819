#include "platform/ProductDomain.h"

using namespace Qt::StringLiterals;

namespace tessaro {

QString productWebDomain()
{
    return u"velmora.app"_s;
}

bool isProductWebHost(const QString& host)
{
    const QString lowered = host.toLower();
    return lowered == productWebDomain() || lowered.endsWith(u'.' + productWebDomain());
}

} // namespace tessaro
