#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

/// The personal vocabulary terms that make whisper's initial prompt (the terms joined by ", "):
/// each term with its spaces simplified, blank terms and repeats (ignoring case) left out, in
/// order, taken while `tokenCount` of the joined prompt stays within `maxTokens` (a term that does
/// not fit is skipped and later, shorter ones are still tried). A long prompt crowds out whisper's
/// context and makes it repeat the prompt in quiet passages.
QStringList whisperPromptTerms(const QStringList& terms, const std::function<int(const QString&)>& tokenCount,
                               int maxTokens);

} // namespace tessaro
