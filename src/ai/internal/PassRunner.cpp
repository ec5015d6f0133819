#include "ai/internal/PassRunner.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro::passlog {

void runCut(const QString& part, const AIProcessingError& error)
{
    qCCritical(lcAI, "Entregable '%s': Apple Intelligence no disponible por ahora; se corta el run: %s",
               qUtf8Printable(part), qUtf8Printable(error.diagnosticCode()));
}

void cloudSilent(const QString& part, const AIProcessingError& error)
{
    qCCritical(lcAI, "Entregable '%s': Private Cloud Compute no respondió: %s", qUtf8Printable(part),
               qUtf8Printable(error.diagnosticCode()));
}

void degraded(const QString& part, const AIProcessingError& error)
{
    qCCritical(lcAI, "Entregable '%s' falló; se degrada a vacío: %s", qUtf8Printable(part),
               qUtf8Printable(error.errorDescription()));
}

void cloudStoppedMidRun(const QString& part, const AIProcessingError& error)
{
    qCCritical(lcAI, "Private Cloud Compute dejó de responder en '%s' (%s); lo que falta se genera en el dispositivo.",
               qUtf8Printable(part), qUtf8Printable(error.diagnosticCode()));
}

} // namespace tessaro::passlog
