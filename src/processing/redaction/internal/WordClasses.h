#pragma once

#include <QString>

#include <vector>

namespace tessaro {

/// The word classes the redactor needs to grow a health finding over the words that follow it.
enum class WordClass {
    content,     ///< noun, adjective or any other open-class word
    number,      ///< digits or a number word ("dos", "three", "três")
    preposition, ///< "de", "con", "of", "com" …
    function,    ///< article, pronoun, conjunction, common verb or adverb: ends a finding
    punctuation, ///< anything without a letter or digit: ends a finding
};

/// One word of a text: its range in UTF-16 units and its class.
struct WordToken {
    qsizetype start = 0;
    qsizetype end = 0;
    WordClass wordClass = WordClass::content;
};

/// A small word-class tagger of our own for Spanish, English and Portuguese: closed lists of
/// prepositions, function words and number words; every other word is a content word.
struct WordClasses {
    /// The words of `text` that lie wholly inside [from, to), white space left out, in order.
    static std::vector<WordToken> tokens(const QString& text, qsizetype from, qsizetype to);
    /// The class of one word, in any letter case and with or without accents.
    static WordClass classOf(const QString& word);
};

} // namespace tessaro
