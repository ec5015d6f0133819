#pragma once

namespace tessaro {

/// Installs, once per process, the English plural forms of the texts that count something, so
/// that `tr("%n tasks", nullptr, n)` reads "1 task" and "2 tasks". Call it after the application
/// object exists. False when they could not be loaded: such texts then read in the plural.
bool installPluralForms();

} // namespace tessaro
