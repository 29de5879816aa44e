// The app's store page and the store's rating form, shared by the result
// overlay's Rate button and the star rating dialog's good rating.
#pragma once

#include <string>

struct AppContext;

// The app's page in the Google Play store, or on a Kindle Fire its page in
// the Amazon store; both are installation settings.
std::string storePageUrl(const AppContext& app);

// Shows the store's rating form (for the Google Play store) when the platform
// can; otherwise opens the store page in the browser; when that fails too, a
// native alert "Alert" / "RateApp not supported / setup on this device." with
// one "OK" button.
void showStoreRating(AppContext& app);
