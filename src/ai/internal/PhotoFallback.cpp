#include "ai/internal/PhotoFallback.h"

#include "ai/internal/AILogging.h"

namespace tessaro {

void logPhotosDoNotFit(const QString& part)
{
    qCInfo(lcAI, "Entregable '%s': las fotos no entran en la ventana; se usa su texto reconocido.",
           qUtf8Printable(part));
}

} // namespace tessaro
