/*
 * Initialises the current analytics client as the component awakes.
 */
#include "GAManager.h"

#include "Services/AnalyticsClient.h"

void GAManager::Awake() { Services::AnalyticsClient::Current().Initialize(); }
