#pragma once

// Points the maker's page addresses (more-apps page, data-request site) at the pages the demo
// host serves on the loopback interface, for this run only (the host's port changes from run
// to run, so the player's stored settings keep their own addresses); does nothing when no
// demo host runs.
void pointMakerPagesAtDemoHost();

// Points the social store's picture service at the demo host's, so that the demo friends'
// avatars arrive, for this run only; does nothing when no demo host runs.
void pointSocialGraphAtDemoHost();
