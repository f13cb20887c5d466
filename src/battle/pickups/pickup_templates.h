#pragma once

/// Puts the flying pickup and every kind of dropped one in the store.
void RegisterPickupTemplates();
