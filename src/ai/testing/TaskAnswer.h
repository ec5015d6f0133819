#pragma once

#include <QString>

namespace tessaro::testing {

/// A GBNF grammar (without \u escapes) for a small answer in the shape of the app's: an object
/// with a bounded string "title", an enumeration "priority" (low, medium, high) and a bounded list
/// of strings "tags", in that order.
QString taskAnswerGrammar();

/// Whether `answer` is strictly such an object: one JSON object, exactly those members with those
/// types and values, valid text throughout.
bool isTaskAnswer(const QString& answer);

} // namespace tessaro::testing
