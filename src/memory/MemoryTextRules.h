#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace tessaro::MeetingMemory {

/// True when a folded token matches a folded query term: equal; or the term has 2 or more
/// characters and begins the token; or both have 4 or more characters, their lengths differ by at
/// most 2 and the longer begins with the shorter ("plan" matches "planning", "meetings" matches
/// "meeting", "planning" does not match "plan").
bool tokenMatches(const QString& token, const QString& term);
bool tokenMatches(QStringView token, QStringView term);

/// The text's words (split at white space) joined by single spaces, cut to about `maxLength`
/// characters around the first word that matches a term, with "…" where words were left out.
QString snippet(const QString& text, const QStringList& terms, qsizetype maxLength);

/// The content terms of a text without stop words, each with a plural ending taken off
/// ("decisiones" → "decision", "proyectos" → "proyecto", "class" stays).
QSet<QString> stemmedTerms(const QString& text);

/// The single words that make a question ask about open tasks ("pendiente", "pending", …).
const QSet<QString>& openTaskWords();
/// The phrases that do, as whole tokens ("mis tareas", "to do", …), in the order tested.
const QStringList& openTaskPhrases();

/// True when the question asks about open tasks ("¿Qué tengo pendiente?", "What is still to do?").
bool asksAboutOpenTasks(const QString& text);

} // namespace tessaro::MeetingMemory
