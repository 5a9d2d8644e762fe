#pragma once
// Wind chill (U.S. National Weather Service, November 2001) and the heat index table.
#include <vector>

namespace zentivo::tools {

// The choices of the dialog, in their order.
std::vector<int> windChillTemperatures();  // 40 down to -45 F, steps of 5
std::vector<int> windSpeeds();             // 5 to 60 mph, steps of 5
std::vector<int> heatIndexTemperatures();  // 70 to 100 F, steps of 5
std::vector<int> heatIndexHumidities();    // 0 to 100 %, steps of 10

// 35.74 + 0.6215 T - 35.75 V^0.16 + 0.4275 T V^0.16, rounded to the nearest degree.
int windChill(double temperatureF, double windMph);

// The table value; the temperature and humidity are taken to the nearest row
// and column of the table (outside it, its edge).
int heatIndex(int temperatureF, int humidityPercent);

}  // namespace zentivo::tools
