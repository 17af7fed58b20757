#pragma once
// The viewer's toolbar icons, drawn here so the viewer looks the same on
// every desktop theme.
#include <QIcon>

namespace report::icons {

QIcon firstPage();
QIcon previousPage();
QIcon nextPage();
QIcon lastPage();
QIcon zoomIn();
QIcon zoomOut();
QIcon printer();

}  // namespace report::icons
