// The linter of the page's TypeScript: typescript-eslint's recommended rules.
// Run by ./test and CI (scripts/web.sh zq614_web_lint), or `npm run lint`.
import { defineConfig } from 'eslint/config';
import tseslint from 'typescript-eslint';

export default defineConfig(
  { ignores: ['node_modules/'] },
  { files: ['src/**/*.ts'], extends: [tseslint.configs.recommended] },
);
