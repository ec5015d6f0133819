#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tessaro {

/// True for a plain e-mail address ("local@domain.tld") with nothing a mail link could read as
/// another field: no spaces, line breaks, "?", "&", "%", ",", ";", "<" or ">".
bool isValidMailAddress(const QString& address);

/// A "mailto:" link with only recipients, subject and body, every part percent-encoded, so that
/// no text can add headers. Addresses that are not valid are left out.
QUrl mailtoUrl(const QStringList& recipients, const QString& subject, const QString& body);

} // namespace tessaro
