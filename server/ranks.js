// The own rank on the global and the country leaderboards, from the bands of scores that the database keeps
// (database.sql): the players in the bands above the player's, and the few in the player's own band with a higher
// score. The answer is the count that the query asks for; anything else is counted as it stands.
'use strict';

const scoreDigits = 128;
const bandDigits = 3;

const isScore = value => typeof value === 'string' && value.length === scoreDigits && /^[0-9]+$/.test(value);
const isObject = value => value !== null && typeof value === 'object';
/// The value of a condition that makes one test, with that operator.
const onlyTest = (condition, operator) =>
  isObject(condition) && Object.keys(condition).length === 1 ? condition[operator] : undefined;
const equalTo = condition => (isObject(condition) ? onlyTest(condition, '$eq') : condition);
const padded = number => number.toString().padStart(scoreDigits, '0');

/// The leaderboards' own count of the players ahead of a score, as the database is asked it, or nothing.
function ownRankQuery(query) {
  const { hideMe, appVersion, maxScore, country, _rperm: readers, ...others } = query;
  if (Object.keys(others).length > 0 || equalTo(hideMe) !== -100) return null;
  if (onlyTest(appVersion, '$gte') !== 253 || !isScore(onlyTest(maxScore, '$gt'))) return null;
  // Public documents only, which are all those that clients write.
  if (!Array.isArray(readers?.$in) || readers.$in.some(reader => reader !== null && reader !== '*')) return null;
  if (country !== undefined && typeof equalTo(country) !== 'string') return null;
  return { score: maxScore.$gt, country: country === undefined ? undefined : equalTo(country) };
}

/// The band of a score and the first score of the next one: its first three digits, and the rest zeros. The last band
/// has no next one.
function bandOf(score) {
  const digits = BigInt(score).toString();
  const width = 10n ** BigInt(Math.max(0, digits.length - bandDigits));
  const first = (BigInt(score) / width) * width;
  const next = padded(first + width);
  return { first: padded(first), next: next.length > scoreDigits ? null : next };
}

async function countFromBands(database, { score, country }) {
  const { first, next } = bandOf(score);
  const board = country === undefined ? 'global' : `country:${country}`;
  const onBoard = country === undefined ? '' : 'AND country = $5';
  const belowNext = next === null ? '' : 'AND "maxScore" < $4';
  try {
    const counted = await database.one(
      `SELECT EXISTS (SELECT FROM score_bands WHERE board = 'misfit') AS misfits,
              (SELECT coalesce(sum(players), 0) FROM score_bands WHERE board = $1 AND band > $2) AS above,
              (SELECT count(*) FROM "UserProfile"
                WHERE "hideMe" = -100 AND "maxScore" > $3 ${belowNext} ${onBoard} AND "appVersion" >= 253
                  AND ("_rperm" IS NULL OR '*' = ANY ("_rperm"))) AS beside`,
      [board, first, score, next, country],
    );
    // A score of another form sorts where the bands cannot tell.
    return counted.misfits ? null : Number(counted.above) + Number(counted.beside);
  } catch (error) {
    // Before the bands are first made, while the server sets the database up.
    if (error.code === '42P01') return null;
    throw error;
  }
}

/// Answers this storage adapter's own-rank counts from the bands.
function answerOwnRanks(adapter) {
  const countAll = adapter.count.bind(adapter);
  adapter.count = async (className, schema, query, ...rest) => {
    const asked = className === 'UserProfile' ? ownRankQuery(query) : null;
    const counted = asked ? await countFromBands(adapter._client, asked) : null;
    return counted ?? countAll(className, schema, query, ...rest);
  };
}

module.exports = { answerOwnRanks };
