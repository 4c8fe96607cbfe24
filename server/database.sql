-- Applied at every start, in one transaction, by the server's own role, which owns the tables.

-- The rank indexes carry every column that the leaderboard queries filter on, and the read permissions that the
-- server adds to each query, so that a count never visits the table.
CREATE INDEX IF NOT EXISTS rank_global ON "UserProfile" ("hideMe", "maxScore" DESC)
    INCLUDE ("appVersion", "installDt", "_rperm");
CREATE INDEX IF NOT EXISTS rank_country ON "UserProfile" ("hideMe", "country", "maxScore" DESC)
    INCLUDE ("appVersion", "_rperm");
CREATE INDEX IF NOT EXISTS rank_league ON "UserProfile" ("hideMe", "installDt")
    INCLUDE ("appVersion", "maxScore", "_rperm");

CREATE INDEX IF NOT EXISTS profile_by_user ON "UserProfile" ("userId");
CREATE INDEX IF NOT EXISTS profile_by_email ON "UserProfile" ("emailId");
CREATE INDEX IF NOT EXISTS profile_by_facebook ON "UserProfile" ("facebookId");

-- How many players on the global leaderboard, and on each country's, have a best score in each band: the scores
-- that share their first three digits and their length. The own rank adds up the bands above the player's and
-- counts the few players in the player's own band (ranks.js), so it costs the same at any number of players.
-- Players on no leaderboard are in no band; those whose score is not 128 digits are counted on the board 'misfit',
-- and while there are any, ranks are counted player by player.
CREATE TABLE IF NOT EXISTS score_bands (
    board text NOT NULL,
    band text NOT NULL,
    players bigint NOT NULL,
    PRIMARY KEY (board, band)
);

CREATE OR REPLACE FUNCTION score_band(score text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN score ~ '^[0-9]{128}$' THEN rpad(left(score, 131 - length(ltrim(score, '0'))), 128, '0') END
$$;

-- The boards and bands that one profile counts in.
CREATE OR REPLACE FUNCTION score_boards(hide_me double precision, app_version double precision, score text,
                                        country text, readers text[])
RETURNS TABLE (board text, band text)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN score_band(score) IS NULL THEN 'misfit' ELSE boards.board END, coalesce(score_band(score), '')
    FROM (VALUES ('global'), ('country:' || country)) AS boards (board)
    WHERE hide_me = -100 AND app_version >= 253 AND score IS NOT NULL AND (readers IS NULL OR '*' = ANY (readers))
        AND boards.board IS NOT NULL
$$;

-- Adds each change to its band, in the order of the bands so that two writes cannot each wait for the other, and
-- drops the bands that nobody holds any more, so that boards of country names tried once do not pile up.
CREATE OR REPLACE FUNCTION change_score_bands(boards text[], bands text[], changes bigint[]) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    emptied_boards text[];
    emptied_bands text[];
BEGIN
    WITH changed AS (
        INSERT INTO score_bands AS kept (board, band, players)
        SELECT board, band, sum(change) FROM unnest(boards, bands, changes) AS c (board, band, change)
        GROUP BY 1, 2 HAVING sum(change) <> 0 ORDER BY 1, 2
        ON CONFLICT (board, band) DO UPDATE SET players = kept.players + excluded.players
        RETURNING board, band, players
    )
    SELECT array_agg(board), array_agg(band) INTO emptied_boards, emptied_bands FROM changed WHERE players = 0;
    DELETE FROM score_bands AS kept USING unnest(emptied_boards, emptied_bands) AS emptied (board, band)
    WHERE kept.board = emptied.board AND kept.band = emptied.band AND kept.players = 0;
END
$$;

-- Once for each statement, so that a bulk load changes each band once.
CREATE OR REPLACE FUNCTION count_score_bands() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM change_score_bands(array_agg(b.board), array_agg(b.band), array_agg(1::bigint))
        FROM new_rows AS r, score_boards(r."hideMe", r."appVersion", r."maxScore", r.country, r."_rperm") AS b;
    ELSIF TG_OP = 'DELETE' THEN
        PERFORM change_score_bands(array_agg(b.board), array_agg(b.band), array_agg(-1::bigint))
        FROM old_rows AS r, score_boards(r."hideMe", r."appVersion", r."maxScore", r.country, r."_rperm") AS b;
    ELSE
        PERFORM change_score_bands(array_agg(c.board), array_agg(c.band), array_agg(c.change))
        FROM (
            SELECT b.board, b.band, -1::bigint AS change
            FROM old_rows AS r, score_boards(r."hideMe", r."appVersion", r."maxScore", r.country, r."_rperm") AS b
            UNION ALL
            SELECT b.board, b.band, 1
            FROM new_rows AS r, score_boards(r."hideMe", r."appVersion", r."maxScore", r.country, r."_rperm") AS b
        ) AS c;
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION forget_score_bands() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    TRUNCATE score_bands;
    RETURN NULL;
END
$$;

-- The first time, the bands are counted from the profiles there are, which nobody changes meanwhile.
DO $$
BEGIN
    IF EXISTS (SELECT FROM pg_trigger
               WHERE tgrelid = '"UserProfile"'::regclass AND tgname = 'score_bands_after_insert') THEN
        RETURN;
    END IF;
    LOCK TABLE "UserProfile" IN SHARE ROW EXCLUSIVE MODE;
    TRUNCATE score_bands;
    INSERT INTO score_bands (board, band, players)
    SELECT b.board, b.band, count(*)
    FROM "UserProfile" AS r, score_boards(r."hideMe", r."appVersion", r."maxScore", r.country, r."_rperm") AS b
    GROUP BY 1, 2;

    CREATE TRIGGER score_bands_after_insert AFTER INSERT ON "UserProfile"
        REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION count_score_bands();
    CREATE TRIGGER score_bands_after_update AFTER UPDATE ON "UserProfile"
        REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION count_score_bands();
    CREATE TRIGGER score_bands_after_delete AFTER DELETE ON "UserProfile"
        REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION count_score_bands();
    CREATE TRIGGER score_bands_after_truncate AFTER TRUNCATE ON "UserProfile"
        FOR EACH STATEMENT EXECUTE FUNCTION forget_score_bands();
END
$$;
