#pragma once

struct WeatherSettings;

// Start-up: application id (Windows), the Qt application with its icon, the
// main window, the event loop. Returns the process's exit status. The weather
// section asks the service the program was built with, or, given `weather`, a
// test's stand-in.
int run_application(int argc, char** argv);
int run_application(int argc, char** argv, const WeatherSettings& weather);

// What start-up sets on the application object once it exists: the style with
// its keyboard focus ring, the window icon and the default font.
void prepare_application();
