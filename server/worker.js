// One worker: the whole API behind the guard, on the port that all workers share.
'use strict';

const express = require('express');
const path = require('node:path');
const { ParseServer } = require('parse-server');
const config = require('./config.json');
const { guard } = require('./guard');
const { answerOwnRanks } = require('./ranks');

/// Asks the primary, which keeps the counts of every worker.
function primaryCounter() {
  const waiting = new Map();
  let last = 0;
  process.on('message', message => {
    if (message?.type !== 'counted') return;
    waiting.get(message.id)?.(message.count);
    waiting.delete(message.id);
  });
  return (key, windowMs) =>
    new Promise(resolve => {
      const id = ++last;
      waiting.set(id, resolve);
      process.send({ type: 'count', id, key, windowMs });
    });
}

/// Runs `work` when the primary gives this worker its turn, which no other worker has meanwhile: the API sets up its
/// functions and tables at every start, and two workers doing so at once fail on each other's changes.
async function inTurn(work) {
  await new Promise(resolve => {
    const take = message => {
      if (message?.type !== 'turn') return;
      process.off('message', take);
      resolve();
    };
    process.on('message', take);
    process.send({ type: 'turn' });
  });
  try {
    return await work();
  } finally {
    process.send({ type: 'turn done' });
  }
}

const firstLine = text => String(text).split('\n', 1)[0];

/// The API's log as one line for each entry: the message and the error that it names, without the details that the
/// API adds, which may hold what the request carried, such as the statement that stored a whole profile.
const lineLog = {
  log(level, message, ...details) {
    const error = details.find(detail => detail instanceof Error);
    const words = [`${level}:`, firstLine(message).trim(), error && firstLine(error.message)];
    console.log(words.filter(Boolean).join(' '));
  },
};

async function run({ port, serverURL, databaseURL, masterKey, databaseKey, proxies }) {
  const database = new URL(databaseURL);
  database.password = databaseKey;
  const { host, ...options } = config;
  const server = new ParseServer({
    ...options,
    masterKey,
    databaseURI: database.href,
    serverURL,
    cloud: path.join(__dirname, 'cloud', 'main.js'),
    // The primary writes what the workers print to its log; a refused write is logged without what it held.
    loggerAdapter: lineLog,
    logLevels: { triggerBeforeError: 'silent' },
  });
  await inTurn(() => server.start());
  answerOwnRanks(server.config.databaseController.adapter);

  const app = express();
  app.disable('x-powered-by');
  // Only a proxy of our own may name the client; from anyone else the header could name anybody.
  app.set('trust proxy', proxies.length > 0 ? proxies : false);
  app.use(options.mountPath, guard({ masterKey, count: primaryCounter() }), server.app);
  await new Promise((resolve, reject) => app.listen(port, host, error => (error ? reject(error) : resolve())));
}

module.exports = { run };
