#pragma once
// The in-process server libsorvane.so: one entry point registers its public
// classes ("Sorvane.clsResultEntry", "Sorvane.ConnSettings",
// "Sorvane.clsQuery") and every result-form class its form libraries hold.
// The code-search stand-in "Pelquin.clslabexams" ships beside it and is
// registered by its own entry point, as a sibling server is installed on its own.
extern "C" {
// Safe to call more than once.
void sorvane_register_server();
void pelquin_register_server();
}
