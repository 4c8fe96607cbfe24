#pragma once

/// The steps of the start-up that need nothing but the device.
namespace solvary::local_config {

/// Writes the default of every preference that is missing, after taking what it can from a stored profile.
void CreatePlayerPrefs();
/// For a player who has played before: the tutorial would end by starting a new game over theirs.
void skipTutorial();
/// Stamps the current profile with the application's version and with when and what was installed.
void applyInstallData();
/// Gives both scores of the current profile their stored form.
void padScores();
void applyABTest();
/// Takes over those values of the remote row that lie within their bounds.
void applyLockTileRow();

}  // namespace solvary::local_config
