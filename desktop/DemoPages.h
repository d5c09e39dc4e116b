#pragma once

// Points the maker's page addresses (more-apps page, data-request site) at the pages the demo
// host serves on the loopback interface; does nothing when no demo host runs.
void pointMakerPagesAtDemoHost();

// Points the social store's picture service at the demo host's, so that the demo friends'
// avatars arrive; does nothing when no demo host runs.
void pointSocialGraphAtDemoHost();
