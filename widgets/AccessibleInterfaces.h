#pragma once

// What screen readers, voice control and switch access see of our widgets,
// where Qt's own view falls short:
// - a clickable label is a link, opened by its action as by a click;
// - a spin box has its value, limits and step, and its text to read, move
//   through and edit, as Qt's own; our numeric field says when it is read
//   only or empty, and an empty one has no value;
// - a choice box's current choice is its value and its text;
// - the cylinder gauge is a progress bar with its value, 0 to 100;
// - a side-bar group's header says whether the group is expanded or collapsed;
// - the announcer a window tells its news through is a notification named by it;
// - a check box's action is a click: the program hears it as the user's choice,
//   where Qt's own action would only toggle the box.
// Installed once for the application; later calls do nothing.

void installAccessibleInterfaces();
