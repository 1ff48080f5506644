#pragma once

// A choice box as Qt's own exposes it (its list of choices as its child, Press
// and ShowMenu opening it), whose current choice is also its value and its
// text, so that a screen reader reads it beside the name: Qt's own leaves the
// reader with nothing to say while the list is closed.

class QAccessibleInterface;
class QComboBox;

// Null for an editable box, which Qt's own already reads through its line edit.
QAccessibleInterface *comboBoxAccessible(QComboBox *box);
