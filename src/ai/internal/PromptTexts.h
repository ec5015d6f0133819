#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

/// The fixed text of a prompt, kept as the resource file "prompts/<name>.txt" of the AI module
/// (without the file's final line feed). Every file is read once, at the first call; an unknown
/// name is a programming error and ends the process.
const QString& promptText(QStringView name);

/// The names of every prompt text, sorted.
QStringList promptTextNames();

/// The template with every "{{name}}" whose name is a key of `values` replaced by its value, in one
/// pass (inserted values are never scanned again); other braces stay as they are.
QString filledPrompt(const QString& promptTemplate, const QHash<QString, QString>& values);

} // namespace tessaro
