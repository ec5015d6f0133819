.pragma library

// The text sizes from which the meeting views stack their lines instead of setting them side by
// side: the desktop's text scale at one and a half times the default or more.
function isAccessibilitySize(textScale) {
    return textScale >= 1.5
}
