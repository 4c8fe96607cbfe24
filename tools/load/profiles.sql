-- Adds :profiles players to the hosted backend's profiles, straight into its database in one statement, as many as
-- a busy game holds: visible but for one in fifty, a third of them in the United States, installed over two years,
-- with best scores of up to nine digits.
--
--   psql -X -v ON_ERROR_STOP=1 -v profiles=1000000 -f tools/load/profiles.sql
INSERT INTO "UserProfile" ("objectId", "userId", "firstName", "country", "hideMe", "appVersion", "installDt",
                           "maxScore", "createdAt", "updatedAt")
SELECT id, id, 'Guest ' || n,
       CASE WHEN n % 3 = 0 THEN 'United States' ELSE 'Country ' || n % 200 END,
       CASE WHEN n % 50 = 0 THEN 100 ELSE -100 END,
       253,
       to_char(now() - random() * interval '730 days', 'YYYY-MM-DD HH24:MI:SS'),
       lpad((1 + floor(random() * 999999999))::bigint::text, 128, '0'),
       now(), now()
FROM generate_series(1, :profiles) AS n, LATERAL (SELECT 'filled-' || n AS id) AS named;

-- Statistics for the planner, and the visibility map for counts that read an index alone.
VACUUM ANALYZE "UserProfile";
