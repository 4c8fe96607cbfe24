-- Applied at every start. The rank indexes carry every column that the leaderboard queries filter on,
-- and the read permissions that the server adds to each query, so that a count never visits the table.
CREATE INDEX IF NOT EXISTS rank_global ON "UserProfile" ("hideMe", "maxScore" DESC)
    INCLUDE ("appVersion", "installDt", "_rperm");
CREATE INDEX IF NOT EXISTS rank_country ON "UserProfile" ("hideMe", "country", "maxScore" DESC)
    INCLUDE ("appVersion", "_rperm");
CREATE INDEX IF NOT EXISTS rank_league ON "UserProfile" ("hideMe", "installDt")
    INCLUDE ("appVersion", "maxScore", "_rperm");

CREATE INDEX IF NOT EXISTS profile_by_user ON "UserProfile" ("userId");
CREATE INDEX IF NOT EXISTS profile_by_email ON "UserProfile" ("emailId");
CREATE INDEX IF NOT EXISTS profile_by_facebook ON "UserProfile" ("facebookId");
