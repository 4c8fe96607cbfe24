// The hosted backend's process: a primary that keeps the workers, the request counts and the log, and workers that
// each serve the whole API on the one port. Started by `run`, which passes the settings below in the environment.
//
//   SOLVARY_SERVER_PORT      the port on 127.0.0.1
//   SOLVARY_SERVER_URL       the address that the server names itself by
//   SOLVARY_DATABASE_URL     the database, without its password
//   SOLVARY_SECRETS          a folder with master.key and database.key, readable by this user alone
//   SOLVARY_SERVER_LOGS      the folder of the log
//   SOLVARY_SERVER_LOG_BYTES the size at which the log is started afresh, by default 16 MiB
//   SOLVARY_SERVER_PROXIES   the addresses of the proxies that may name the client, separated by commas; by default
//                            none
//   SOLVARY_SERVER_WORKERS   how many workers; by default half the cores, the other half being the database's
//   SOLVARY_SERVER_READY     a file that is made once every worker serves
'use strict';

const cluster = require('node:cluster');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// Whatever this process writes, only its own user reads.
process.umask(0o077);

const setting = name => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};

if (cluster.isPrimary) {
  require('./primary').run({
    workers: Number(process.env.SOLVARY_SERVER_WORKERS) || Math.max(1, Math.ceil(os.availableParallelism() / 2)),
    logs: setting('SOLVARY_SERVER_LOGS'),
    logBytes: Number(process.env.SOLVARY_SERVER_LOG_BYTES) || 16 * 1024 * 1024,
    ready: process.env.SOLVARY_SERVER_READY,
  });
} else {
  const secret = name => fs.readFileSync(path.join(setting('SOLVARY_SECRETS'), name), 'utf8').trim();
  require('./worker')
    .run({
      port: Number(setting('SOLVARY_SERVER_PORT')),
      serverURL: setting('SOLVARY_SERVER_URL'),
      databaseURL: setting('SOLVARY_DATABASE_URL'),
      masterKey: secret('master.key'),
      databaseKey: secret('database.key'),
      proxies: (process.env.SOLVARY_SERVER_PROXIES ?? '').split(',').map(address => address.trim()).filter(Boolean),
    })
    .catch(error => {
      console.error(`The worker could not start: ${error.stack ?? error}`);
      process.exit(1);
    });
}
