#include "platform/PluralForms.h"

#include "platform/internal/PlatformLogging.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace tessaro {

bool installPluralForms()
{
    static QTranslator* const installed = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(u":/Tessaro/translations/tessaro_en.qm"_s)
            || !QCoreApplication::installTranslator(translator)) {
            qCWarning(lcPlatform) << "No se pudieron cargar las formas plurales de los textos";
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    return installed != nullptr;
}

} // namespace tessaro
