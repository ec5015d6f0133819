#pragma once

#include <QLocale>
#include <QString>

namespace tessaro {

/// The name of a language in `locale`: the name of the identifier's shortest form ("es" for
/// "es-ES", "European Portuguese" for "pt-PT"), else of its language code, else that form itself.
QString languageDisplayName(const QString& identifier, const QLocale& locale);


} // namespace tessaro
