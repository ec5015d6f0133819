#pragma once

#include "platform/IcuRegex.h"

#include <QString>

#include <vector>

// The fixed regular expressions of the transcript text helpers and the grounding checks, in ICU
// syntax. Each is compiled once, on first use; `groundingPatternSources` lists every one of them
// so that a test compiles them all.

namespace tessaro::GroundingPatterns {

struct Source {
    QString name;
    QString pattern;
    IcuRegex::Case matching = IcuRegex::Case::sensitive;
};

/// Every fixed pattern below, by name.
const std::vector<Source>& sources();

/// One or more bracketed tags at the start of a text ("[12:30] [Ana] ").
const IcuRegex& leadingTags();
/// The shortest run from a non-space character to a sentence end (with closing marks) or the end.
const IcuRegex& sentence();
/// A clock time anywhere in a text ("5:07", "1:02:05").
const IcuRegex& clockTime();
/// A time at the start of a line, in brackets or parentheses, with one optional separator.
const IcuRegex& leadingTime();
/// Two sentences in one title: a lowercase word, a sentence end, space and a letter.
const IcuRegex& sentenceBreak();
/// The label of an automatic marker at the start of minutes notes ("Important: ").
const IcuRegex& notesPrefix();
/// Questions put to any audience, searched in comparison keys.
const std::vector<IcuRegex>& generalAudienceQuestions();
/// Questions put to the audience of a talk or lecture, searched in comparison keys.
const std::vector<IcuRegex>& presentationAudienceQuestions();
/// A thing to apply that only asks the audience how many or who.
const IcuRegex& pollTask();

} // namespace tessaro::GroundingPatterns
